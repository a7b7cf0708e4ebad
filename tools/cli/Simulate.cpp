#include "Simulate.h"

#include <chrono>
#include <cmath>
#include <string>

#include "CommandArgs.h"
#include "Signature.h"
#include "model/Catalogue.h"
#include "players/Autopilot.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

// Seats that the winner's text names: the winner and every seat tied with it.
void countWins(const Game& g, std::array<long, 5>& wins)
{
  const std::string& status = g.board.status.caption;
  for (int s = 1; s <= SeatCount; ++s)
    if (status.find(std::string(SeatName[s]) + " wins!") != std::string::npos) ++wins[s];
}

}  // namespace

nlohmann::ordered_json simulate(const SimulationOptions& options)
{
  std::array<long, 5> wins{};
  std::array<double, 5> moneySum{}, moneySquares{};
  PlayTally tally;
  std::uint64_t signature = 0xCBF29CE484222325ull;
  long unfinished = 0;

  const auto started = std::chrono::steady_clock::now();
  Game g;
  startup(g, false);
  for (long i = 0; i < options.games; ++i) {
    g.random->seed(options.seed + static_cast<std::uint64_t>(i));
    g.tally = {};
    NewGame(g);
    if (!autoplay(g)) ++unfinished;
    countWins(g, wins);
    for (int s = 1; s <= SeatCount; ++s) {
      moneySum[s] += g.Money[s];
      moneySquares[s] += static_cast<double>(g.Money[s]) * g.Money[s];
    }
    tally.networkEvaluations += g.tally.networkEvaluations;
    for (int k = 0; k < 6; ++k) tally.auctionsByKind[k] += g.tally.auctionsByKind[k];
    tally.roundsEnded += g.tally.roundsEnded;
    tally.roundsEndedEmpty += g.tally.roundsEndedEmpty;
    signature = signatureOf(g, signature);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  const double n = options.games > 0 ? static_cast<double>(options.games) : 1.0;
  nlohmann::ordered_json report;
  report["games"] = options.games;
  report["seed"] = options.seed;
  report["unfinished"] = unfinished;
  report["wins"] = {wins[1], wins[2], wins[3], wins[4]};
  nlohmann::ordered_json mean = nlohmann::ordered_json::array(), spread = nlohmann::ordered_json::array();
  for (int s = 1; s <= SeatCount; ++s) {
    const double m = moneySum[s] / n;
    mean.push_back(std::round(m * 100) / 100);
    spread.push_back(std::round(std::sqrt(std::max(0.0, moneySquares[s] / n - m * m)) * 100) / 100);
  }
  report["moneyMean"] = mean;
  report["moneySpread"] = spread;
  report["auctions"] = {{"hidden", tally.auctionsByKind[Kind::Hidden]},
                        {"fixedPrice", tally.auctionsByKind[Kind::FixedPrice]},
                        {"onceAround", tally.auctionsByKind[Kind::OnceAround]},
                        {"open", tally.auctionsByKind[Kind::Open]}};
  report["roundsEndedByFifthPainting"] = tally.roundsEnded - tally.roundsEndedEmpty;
  report["roundsEndedByEmptyHands"] = tally.roundsEndedEmpty;
  report["networkEvaluations"] = tally.networkEvaluations;
  report["gamesPerSecond"] = seconds > 0 ? std::round(options.games / seconds) : 0.0;
  report["signature"] = std::to_string(signature);
  return report;
}

OptionReader simulateOptions(SimulationOptions& options)
{
  OptionReader reader("canvora-cli simulate", "Whole games with the autopilot in Doris's seat; one line of JSON.");
  reader.whole("--games", "N", "games to play (100)", 0, 100'000'000, options.games)
      .seed("--seed", "seed of the first game; the next games take the next seeds (1)", options.seed);
  return reader;
}

int simulateCommand(int argc, char** argv, std::ostream& out, std::ostream& err)
{
  SimulationOptions options;
  if (const auto exit = readOptions(simulateOptions(options), "simulate", argc, argv, 2, out, err)) return *exit;
  const nlohmann::ordered_json report = simulate(options);
  out << report.dump() << '\n';
  return report["unfinished"].get<long>() == 0 ? 0 : 1;
}

}  // namespace canvora::cli
