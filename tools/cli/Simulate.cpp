/*
 * Plays a run of games seeded seed, seed + 1, ... across threads. Each thread builds one Game once
 * and reseeds it for every game it plays, and the fold callback adds each game's seat results,
 * play tally and signed bytes into shared totals. simulate turns those sums into an ordered JSON
 * report, and simulateCommand reads the options, prints the report on one line and exits with 1 if
 * any game did not finish.
 */
#include "Simulate.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "CommandArgs.h"
#include "GamesInParallel.h"
#include "SeatTotals.h"
#include "Signature.h"
#include "model/Catalogue.h"
#include "model/ScriptedOutside.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

// What the report reads of one finished game.
struct GameOutcome {
  SeatResult seats;
  PlayTally tally;
  std::string signed_;
};

GameOutcome playOne(Game& g, std::uint64_t seed)
{
  // The game is reseeded and its tally cleared before NewGame, so a reused Game starts each game
  // from its seed alone; finished is whatever autoplay returned.
  g.random->seed(seed);
  g.tally = {};
  NewGame(g);
  GameOutcome o;
  const bool finished = autoplay(g);
  o.seats = seatResultOf(g, finished);
  o.tally = g.tally;
  o.signed_ = signedBytes(g);
  return o;
}

}  // namespace

nlohmann::ordered_json simulate(const SimulationOptions& options)
{
  SeatTotals totals;
  PlayTally tally;
  // The chain's start value for no games, as given in Signature.h; each game's bytes are hashed on
  // in the order the fold receives them.
  std::uint64_t signature = 0xCBF29CE484222325ull;

  const auto started = std::chrono::steady_clock::now();
  playInParallel<Game, GameOutcome>(
      options.games, options.threads,
      [&] {
        // This setup runs once per thread; the caption mode is fixed before startup, and the game
        // is then reused for every game that thread plays.
        auto g = std::make_unique<Game>();
        g->captionsScrambled = options.scrambleCaptions;
        handOverScriptedOutside(*g);
        handOverComputerSeats(*g);
        startup(*g, false);
        return g;
      },
      [&](Game& g, long i) { return playOne(g, options.seed + static_cast<std::uint64_t>(i)); },
      [&](GameOutcome& o) {
        totals.add(o.seats);
        tally.networkEvaluations += o.tally.networkEvaluations;
        for (std::size_t k = 0; k < tally.auctionsByKind.size(); ++k)
          tally.auctionsByKind[k] += o.tally.auctionsByKind[k];
        tally.roundsEnded += o.tally.roundsEnded;
        tally.roundsEndedEmpty += o.tally.roundsEndedEmpty;
        signature = chainSignature(signature, o.signed_);
      });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  // n only prevents a division by zero when --games is 0; the sums are then 0, so the means come
  // out 0.
  const double n = options.games > 0 ? static_cast<double>(options.games) : 1.0;
  nlohmann::ordered_json report;
  report["games"] = options.games;
  report["seed"] = options.seed;
  report["unfinished"] = totals.unfinished;
  report["wins"] = {totals.wins[1], totals.wins[2], totals.wins[3], totals.wins[4]};
  nlohmann::ordered_json mean = nlohmann::ordered_json::array(), spread = nlohmann::ordered_json::array();
  for (int s = 1; s <= SeatCount; ++s) {
    const double m = totals.moneySum[s] / n;
    mean.push_back(std::round(m * 100) / 100);
    // Population standard deviation from mean of squares minus squared mean, clamped at 0 against
    // rounding; e.g. money 10 and 30 give mean 20 and sqrt(500 − 400) = 10. Both are rounded to
    // cents.
    spread.push_back(std::round(std::sqrt(std::max(0.0, totals.moneySquares[s] / n - m * m)) * 100) / 100);
  }
  report["moneyMean"] = mean;
  report["moneySpread"] = spread;
  report["auctions"] = nlohmann::ordered_json::object();
  // Only lot kinds get a key, named by their reportName.
  for (AuctionKind kind : AllAuctionKinds)
    if (isLotKind(kind))
      report["auctions"][std::string(homeOf(kind).reportName)] = tally.auctionsByKind[kindNumber(kind)];
  // Every round end not caused by empty hands is counted as ended by the fifth painting.
  report["roundsEndedByFifthPainting"] = tally.roundsEnded - tally.roundsEndedEmpty;
  report["roundsEndedByEmptyHands"] = tally.roundsEndedEmpty;
  report["networkEvaluations"] = tally.networkEvaluations;
  // 0 when the elapsed time measured zero.
  report["gamesPerSecond"] = seconds > 0 ? std::round(options.games / seconds) : 0.0;
  report["signature"] = std::to_string(signature);
  return report;
}

OptionReader simulateOptions(SimulationOptions& options)
{
  OptionReader reader("canvora-cli simulate", "Whole games with the autopilot in Doris's seat; one line of JSON.");
  reader.whole("--games", "N", "games to play (100)", 0, 100'000'000, options.games)
      .seed("--seed", "seed of the first game; the next games take the next seeds (1)", options.seed)
      .whole("--threads", "N", "threads sharing the games; the report is the same for any (all cores)", 1, 1024,
             options.threads)
      .text("--captions", "normal|scrambled",
            "scrambled garbles every caption as it is drawn; the report must not change (normal)",
            readCaptionsMode(options.scrambleCaptions));
  return reader;
}

int simulateCommand(int argc, char** argv, std::ostream& out, std::ostream& err)
{
  SimulationOptions options;
  options.threads = allCores();
  // Options start after argv[0] and the mode word, hence 2; threads are set to allCores() before
  // reading, so --threads overrides that default.
  if (const auto exit = readOptions(simulateOptions(options), "simulate", argc, argv, 2, out, err)) return *exit;
  const nlohmann::ordered_json report = simulate(options);
  out << report.dump() << '\n';
  // Exit code 0 only when every game finished; an option fault has already returned 0 or 2 above.
  return report["unfinished"].get<long>() == 0 ? 0 : 1;
}

}  // namespace canvora::cli
