/*
 * Plays whole games on worker threads and records each situation the network observer reports,
 * dropping repeats within a game. After each game ends, every situation is labelled with its
 * artist's payout for that round. Each thread plays a contiguous range of game numbers on one
 * `Game` and one `Collector`. The parts are joined in thread order, so the situations come out in
 * game-number order.
 */
#include "SelfPlay.h"

#include <cmath>
#include <thread>
#include <unordered_set>

#include "ai/Network.h"
#include "model/RuleNumbers.h"
#include "model/ScriptedOutside.h"
#include "players/ComputerSeat.h"
#include "players/WindowSeat.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace canvora::train {
namespace {

// An FNV-1a style hash over the round, the bidding flag and the input bytes. `topValue` is not
// included in the hash.
std::uint64_t hashOf(const Situation& s)
{
  std::uint64_t h = 0xCBF29CE484222325ull ^ s.round ^ (static_cast<std::uint64_t>(s.bidding) << 8);
  for (std::int8_t x : s.inputs) h = (h ^ static_cast<std::uint8_t>(x)) * 0x100000001B3ull;
  return h;
}

// The evaluator asks the same question again and again within a turn; a situation is kept
// once per game so that no turn weighs more for being asked about more often.
class Collector final : public NetworkObserver {
public:
  // Each cell is scaled by `InputScale` and rounded, which the header's scale makes exact. The
  // artist is kept in a parallel vector so that `finishGame` can label the situation.
  void evaluated(const Game& g, int, int zartist, LotSize, int Auctioneer) override
  {
    Situation s{};
    for (int j = 1; j <= InputCount; ++j)
      s.inputs[j - 1] = static_cast<std::int8_t>(std::lround(g.networkCells[j] * InputScale));
    s.round = static_cast<std::uint8_t>(g.Round);
    s.bidding = Auctioneer != 0;
    s.topValue = static_cast<std::int16_t>(topValueOf(g, zartist));
    // A situation already seen in this game is dropped, so each one counts once per game.
    if (!seen_.insert(hashOf(s)).second) return;
    game_.push_back(s);
    artist_.push_back(static_cast<std::uint8_t>(zartist));
  }

  // Must be called once after every game and before the next one, because it resets `seen_`. A
  // round in which the artist has no value earns a payout of 0.
  void finishGame(const Game& g, std::vector<Situation>& out)
  {
    for (std::size_t k = 0; k < game_.size(); ++k) {
      Situation s = game_[k];
      const int a = artist_[k];
      s.payout = static_cast<std::int16_t>(g.ArtValue[a][s.round] > 0 ? runningTotal(g, a, s.round) : 0);
      out.push_back(s);
    }
    game_.clear();
    artist_.clear();
    seen_.clear();
  }

private:
  std::vector<Situation> game_;
  std::vector<std::uint8_t> artist_;
  std::unordered_set<std::uint64_t> seen_;
};

// Game k of the run: which computer seats play the opponents' set (each of the eight
// mixes in turn) and who plays seat 4.
void seatGame(Game& g, const NetworkWeights& weights, const SelfPlayOptions& o, long k)
{
  // Seat s takes the opponents' set when bit s-1 of k is set. For example, k = 5 (binary 101) puts
  // seats 1 and 3 on `opponents` and seat 2 on `weights`.
  for (int s = 1; s < HumanSeat; ++s) g.seatNetwork[s] = o.opponents && ((k >> (s - 1)) & 1) ? o.opponents : &weights;
  g.seatNetwork[HumanSeat] = &weights;
}

std::string_view humanOf(const SelfPlayOptions& o, long k)
{
  // With the ladder on, the player changes every 8 games, so each player meets all eight mixes in
  // turn. For example, k = 17 gives 17 / 8 = 2, the third name (modulo the list's size).
  return o.ladder ? SeatPlayerNames[static_cast<std::size_t>(k / 8 % SeatPlayerNames.size())] : "autopilot";
}

void playRange(const NetworkWeights& weights, const SelfPlayOptions& o, long start, long count,
               std::vector<Situation>& out)
{
  Game g;
  handOverScriptedOutside(g);
  handOverComputerSeats(g);
  startup(g, false);
  Collector collector;
  g.networkObserver = &collector;
  for (long i = 0; i < count; ++i) {
    const long k = start + i;
    // The deal depends only on the game number, not on which thread plays it. The seat player's
    // seed is derived from it separately.
    const std::uint64_t seed = o.firstSeed + static_cast<std::uint64_t>(k);
    seatGame(g, weights, o, k);
    const auto human = makeSeatPlayer(humanOf(o, k));
    human->newGame(seed * 0x9E3779B97F4A7C15ull + 1);
    g.random->seed(seed);
    NewGame(g);
    playToEnd(g, *human);
    collector.finishGame(g, out);
  }
}

}  // namespace

std::vector<Situation> playAndCollect(const NetworkWeights& weights, const SelfPlayOptions& options)
{
  const int threads = std::max(1, options.threads);
  std::vector<std::vector<Situation>> parts(threads);
  std::vector<std::thread> workers;
  long start = 0;
  for (int t = 0; t < threads; ++t) {
    // For example, 10 games on 3 threads give counts of 4, 3 and 3, starting at games 0, 4 and 7.
    const long count = options.games / threads + (t < options.games % threads ? 1 : 0);
    // `weights` and `options` are shared read-only; each thread writes only to its own part.
    workers.emplace_back(playRange, std::cref(weights), std::cref(options), start, count, std::ref(parts[t]));
    start += count;
  }
  for (auto& w : workers) w.join();
  std::vector<Situation> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace canvora::train
