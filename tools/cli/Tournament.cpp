/*
 * Runs games in which each seat may price with its own weight set and named players may take seats
 * 1..3 and seat 4, then reports wins and money per seat with 95% intervals, plus per-round
 * purchase figures. tournament loads each distinct weight folder once and checks every player
 * name. It then gives each thread a Table whose Game points at the shared weights; playOne reseeds
 * the game and its players, and the fold sums seat results and purchase tables. tournamentCommand
 * runs this once, or once per player name for ladder, and prints one JSON line per run.
 */
#include "Tournament.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <sstream>
#include <vector>

#include "CommandArgs.h"
#include "Confidence.h"
#include "GamesInParallel.h"
#include "SeatTotals.h"
#include "ai/NetworkLayout.h"
#include "ai/TableLoaders.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "model/ScriptedOutside.h"
#include "players/ComputerSeat.h"
#include "players/WindowSeat.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

std::unique_ptr<NetworkWeights> readSet(const std::string& folder)
{
  auto record = std::make_unique<GameRecord>();
  // A nonzero result from loadWeightFolder is the number of the table file that is not full, used
  // in the message; on success the record's tables are laid out into weights the caller owns.
  if (const int round = loadWeightFolder(*record, folder))
    throw ScriptError("no full weight table " + folder + "/Text" + std::to_string(round) + ".txt");
  auto set = std::make_unique<NetworkWeights>();
  layOutNetwork(*set, *record);
  return set;
}

struct Purchases {
  long paintings = 0;
  double paid = 0, payout = 0;
  long overpaid = 0;  // paintings whose price was above what the bank paid for them
};

// Every lot a seat bought, set against the bank's payout for each painting at that round's end.
void countPurchases(const Game& g, std::array<std::array<Purchases, 5>, RoundCount + 1>& byRound)
{
  for (const Purchase& bought : g.purchases) {
    const int r = bought.round, a = bought.artist;
    // each is the price per painting, e.g. 2 paintings for 45 give 22.5.
    const double each = static_cast<double>(bought.price) / bought.paintings;
    // The bank's payout counts only when the artist's ArtValue for that round is positive;
    // otherwise every painting of the lot is set against 0.
    const int payout = g.ArtValue[a][r] > 0 ? runningTotal(g, a, r) : 0;
    Purchases& p = byRound[r][bought.buyer];
    p.paintings += bought.paintings;
    p.paid += each * bought.paintings;
    p.payout += static_cast<double>(payout) * bought.paintings;
    // A lot counts all of its paintings as overpaid when the price per painting is above that
    // payout.
    if (each > payout) p.overpaid += bought.paintings;
  }
}

using PurchaseTable = std::array<std::array<Purchases, 5>, RoundCount + 1>;

// What the report reads of one finished game.
struct GameOutcome {
  SeatResult seats;
  PurchaseTable purchases{};
};

// One thread's game, its player in seat 4 and those it handed seats 1..3.
struct Table {
  Game g;
  // human is owned here and passed to playToEnd; seated holds non-owning pointers to players
  // handed to the game by handOverSeat, and null where the computer keeps the seat.
  std::unique_ptr<SeatPlayer> human;
  std::array<SeatPlayer*, HumanSeat> seated{};
};

GameOutcome playOne(Table& t, std::uint64_t seed)
{
  Game& g = t.g;
  g.random->seed(seed);
  // The player's own draws follow the game's seed but not the game's sequence.
  t.human->newGame(seed * 0x9E3779B97F4A7C15ull + 1);
  for (int s = 1; s < HumanSeat; ++s)
    if (t.seated[s]) t.seated[s]->newGame(seed * 0x9E3779B97F4A7C15ull + 1 + static_cast<std::uint64_t>(s));
  // NewGame comes after every player is reseeded.
  NewGame(g);
  GameOutcome o;
  const bool finished = playToEnd(g, *t.human);
  o.seats = seatResultOf(g, finished);
  countPurchases(g, o.purchases);
  return o;
}

}  // namespace

nlohmann::ordered_json tournament(const TournamentOptions& options)
{
  std::map<std::string, std::unique_ptr<NetworkWeights>> loaded;
  std::array<const NetworkWeights*, 5> seatNetwork{};
  std::array<std::string, 5> sets = options.sets;
  for (int s = 1; s <= SeatCount; ++s) {
    std::string& set = sets[s];
    // Empty and "shipped" leave seatNetwork null for that seat; a folder named by several seats is
    // read only once through the map, and the map keeps those weights alive while every thread's
    // game points at them.
    if (set.empty()) set = "shipped";
    if (set == "shipped") continue;
    auto& slot = loaded[set];
    if (!slot) slot = readSet(set);
    seatNetwork[s] = slot.get();
  }

  // Each game's search runs on its game's thread: the games share the cores.
  const SearchOptions search{.playouts = options.budget, .threads = 1};
  // Names are checked before any thread starts by building a player and throwing it away; a null
  // result means the name is unknown.
  if (!makeSeatPlayer(options.human, search)) throw ScriptError("no player '" + options.human + "'");
  for (int s = 1; s < HumanSeat; ++s) {
    const std::string& name = options.players[static_cast<std::size_t>(s)];
    if (name != "computer" && !makeSeatPlayer(name, search))
      throw ScriptError("no player '" + name + "' for seat " + std::to_string(s) +
                        ": computer, autopilot, passive, random, value or search");
  }

  SeatTotals totals;
  PurchaseTable purchases{};
  playInParallel<Table, GameOutcome>(
      options.games, options.threads,
      [&] {
        auto t = std::make_unique<Table>();
        handOverScriptedOutside(t->g);
        handOverComputerSeats(t->g);
        startup(t->g, false);
        for (int s = 1; s <= SeatCount; ++s)
          if (seatNetwork[s]) t->g.seatNetwork[s] = seatNetwork[s];
        t->human = makeSeatPlayer(options.human, search);
        for (int s = 1; s < HumanSeat; ++s) {
          const std::string& name = options.players[static_cast<std::size_t>(s)];
          // A "computer" seat keeps the seat that handOverComputerSeats set up.
          if (name == "computer") continue;
          auto player = makeSeatPlayer(name, search);
          // The raw pointer is taken before ownership moves into the game.
          t->seated[s] = player.get();
          handOverSeat(t->g, s, std::move(player));
        }
        return t;
      },
      [&](Table& t, long i) { return playOne(t, options.seed + static_cast<std::uint64_t>(i)); },
      [&](GameOutcome& o) {
        totals.add(o.seats);
        // Whole or half numbers: their sums are exact in any order, and are taken in game order anyway.
        for (int r = 1; r <= RoundCount; ++r)
          for (int s = 1; s <= SeatCount; ++s) {
            Purchases& p = purchases[r][s];
            const Purchases& q = o.purchases[r][s];
            p.paintings += q.paintings;
            p.paid += q.paid;
            p.payout += q.payout;
            p.overpaid += q.overpaid;
          }
      });

  // n only prevents a division by zero when --games is 0.
  const double n = options.games > 0 ? static_cast<double>(options.games) : 1.0;
  nlohmann::ordered_json report;
  report["games"] = options.games;
  report["seed"] = options.seed;
  report["sets"] = {sets[1], sets[2], sets[3], sets[4]};
  report["human"] = options.human;
  report["players"] = {options.players[1], options.players[2], options.players[3], options.human};
  // budget is reported only when the search player is in the lineup.
  if (options.human == SearchPlayerName ||
      std::find(options.players.begin(), options.players.end(), SearchPlayerName) != options.players.end())
    report["budget"] = options.budget;
  report["unfinished"] = totals.unfinished;
  report["wins"] = {totals.wins[1], totals.wins[2], totals.wins[3], totals.wins[4]};
  report["winShare"] = nlohmann::ordered_json::array();
  report["money"] = nlohmann::ordered_json::array();
  for (int s = 1; s <= SeatCount; ++s) {
    report["winShare"].push_back(wilson(totals.wins[s], options.games));
    const double mean = totals.moneySum[s] / n;
    // Sample standard deviation: the population variance scaled by n/(n − 1), with n − 1 held at
    // least 1; e.g. money 10 and 30 give 100 × 2 / 1 = 200, sd ≈ 14.14, and a half-width of Z95 ×
    // 14.14 / √2 ≈ Z95 × 10.
    const double sd = std::sqrt(std::max(0.0, totals.moneySquares[s] / n - mean * mean) * n / std::max(1.0, n - 1));
    const double half = Z95 * sd / std::sqrt(n);
    report["money"].push_back(
        {{"mean", rounded(mean, 0.01)}, {"low", rounded(mean - half, 0.01)}, {"high", rounded(mean + half, 0.01)}});
  }
  // Per round and seat: paintings bought, mean price and mean bank payout per painting,
  // and the share of paintings bought above their payout; then that share over the
  // computer seats together.
  report["purchases"] = nlohmann::ordered_json::array();
  for (int r = 1; r <= RoundCount; ++r) {
    nlohmann::ordered_json round = {{"round", r}};
    for (const char* key : {"paintings", "meanPrice", "meanPayout", "overpaidShare"})
      round[key] = nlohmann::ordered_json::array();
    for (int s = 1; s <= SeatCount; ++s) {
      const Purchases& p = purchases[r][s];
      // With no paintings bought, the divisor is 1, so the means and the share come out 0.
      const double count = p.paintings > 0 ? static_cast<double>(p.paintings) : 1.0;
      round["paintings"].push_back(p.paintings);
      round["meanPrice"].push_back(rounded(p.paid / count, 0.01));
      round["meanPayout"].push_back(rounded(p.payout / count, 0.01));
      round["overpaidShare"].push_back(rounded(p.overpaid / count));
    }
    long computerPaintings = 0, computerOverpaid = 0;
    // Only seats below HumanSeat are pooled, and the pooled counts go through wilson like the win
    // shares.
    for (int s = 1; s < HumanSeat; ++s) {
      computerPaintings += purchases[r][s].paintings;
      computerOverpaid += purchases[r][s].overpaid;
    }
    round["computerOverpaidShare"] = wilson(computerOverpaid, computerPaintings);
    report["purchases"].push_back(round);
  }
  return report;
}

OptionReader tournamentOptions(TournamentOptions& options)
{
  OptionReader reader("canvora-cli tournament",
                      "Whole autoplayed games, each seat pricing with a weight set of its own; wins and money per "
                      "seat with 95% confidence intervals, one line of JSON.");
  reader.whole("--games", "N", "games to play (1000)", 0, 100'000'000, options.games)
      .seed("--seed", "seed of the first game; the next games take the next seeds (1)", options.seed)
      .whole("--threads", "N", "threads sharing the games; the report is the same for any (all cores)", 1, 1024,
             options.threads);
  // --seat1 .. --seat4 each write one entry of sets; an empty entry means shipped.
  for (std::size_t s = 1; s <= SeatCount; ++s)
    reader.text(
        "--seat" + std::to_string(s), "SET",
        "weight set of " + std::string(SeatName[s]) + ": shipped, or a folder holding Text1.txt .. Text4.txt (shipped)",
        options.sets[s]);
  // --all overwrites all four entries at the moment it is read, so a --seatN given before it is
  // lost and one given after it wins.
  reader.text("--all", "SET", "the same weight set for every seat", [&options](const std::string& set) {
    options.sets = {"", set, set, set, set};
  });
  // Any non-empty word is accepted here; unknown names fail later in tournament, and "ladder" is
  // expanded in tournamentCommand.
  reader.text("--human", "PLAYER",
              "who plays seat 4: autopilot, passive, random, value or search; ladder plays the games once for "
              "each, one line each (autopilot)",
              options.human);
  for (std::size_t s = 1; s < HumanSeat; ++s)
    reader.text("--player" + std::to_string(s), "PLAYER",
                "who plays " + std::string(SeatName[s]) +
                    "'s seat: computer, autopilot, passive, random or value "
                    "(computer)",
                options.players[s]);
  reader.whole("--budget", "N", "the search player's playouts per candidate move (32)", 1, 100'000, options.budget);
  return reader;
}

int tournamentCommand(int argc, char** argv, std::ostream& out, std::ostream& err)
{
  TournamentOptions options;
  options.threads = allCores();
  // The reader is kept so that faults raised by tournament can print the same usage line.
  const OptionReader reader = tournamentOptions(options);
  if (const auto exit = readOptions(reader, "tournament", argc, argv, 2, out, err)) return *exit;
  try {
    std::vector<std::string> humans{options.human};
    if (options.human == "ladder") {
      // ladder plays every name in SeatPlayerNames, then the search player, in that order.
      humans.assign(SeatPlayerNames.begin(), SeatPlayerNames.end());
      humans.emplace_back(SearchPlayerName);
    }
    bool finished = true;
    for (const std::string& human : humans) {
      options.human = human;
      const nlohmann::ordered_json report = tournament(options);
      out << report.dump() << '\n';
      // The exit code is 0 only if every run in the ladder finished all its games.
      finished = finished && report["unfinished"].get<long>() == 0;
    }
    return finished ? 0 : 1;
  } catch (const ScriptError& e) {
    err << "tournament: " << e.what() << '\n' << reader.usage() << '\n';
    return 2;
  }
}

}  // namespace canvora::cli
