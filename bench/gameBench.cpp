// Whole games, every seat played by the computer's judgement (the human's by the autopilot),
// and the share of a game's time that goes into network evaluations.

#include <benchmark/benchmark.h>

#include <time.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ai/Network.h"
#include "model/ScriptedOutside.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/HeadlessGame.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace {

using namespace canvora;

// Games cycle through these seeds, so that both benchmarks play the same games.
constexpr std::uint64_t SeedCount = 64;

std::unique_ptr<Game> startedGame() { return headlessGame(); }

bool playGame(Game& g, std::uint64_t seed)
{
  g.random->seed(seed);
  g.tally = {};
  NewGame(g);
  return autoplay(g);
}

void autoplayedGame(benchmark::State& state)
{
  auto g = startedGame();
  std::uint64_t seed = 0;
  long evaluations = 0;
  for (auto _ : state) {
    if (!playGame(*g, seed % SeedCount + 1)) state.SkipWithError("a game did not finish");
    evaluations += g->tally.networkEvaluations;
    ++seed;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["evaluationsPerGame"] =
      benchmark::Counter(static_cast<double>(evaluations), benchmark::Counter::kAvgIterations);
}

// What an evaluation reads: the cards' places for the input encoding, the artists' values
// (the encoding writes the running totals itself), the round for the weight set.
struct Evaluation {
  std::array<Int, CardCount + 1> CardLoc;
  std::array<std::array<Int, RoundCount + 1>, ArtistCount + 1> ArtValue;
  Int Round;
  int player, zartist;
  LotSize lot;
  int Auctioneer;
  float output;
};

struct Recorder final : NetworkObserver {
  std::vector<Evaluation>* into = nullptr;
  void evaluated(const Game& g, int player, int zartist, LotSize lot, int Auctioneer) override
  {
    into->push_back({g.CardLoc, g.ArtValue, g.Round, player, zartist, lot, Auctioneer, g.networkCells[OutputCell]});
  }
};

// Every evaluation of every seeded game, in the order the game made them.
const std::vector<std::vector<Evaluation>>& recordedGames()
{
  static const std::vector<std::vector<Evaluation>> games = [] {
    std::vector<std::vector<Evaluation>> recorded(SeedCount);
    auto g = startedGame();
    Recorder recorder;
    g->networkObserver = &recorder;
    for (std::uint64_t k = 0; k < SeedCount; ++k) {
      recorder.into = &recorded[k];
      playGame(*g, k + 1);
    }
    return recorded;
  }();
  return games;
}

void restoreInputs(Game& g, const Evaluation& e)
{
  g.CardLoc = e.CardLoc;
  g.ArtValue = e.ArtValue;
  g.Round = e.Round;
}

double threadSeconds()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Each iteration plays one game, then makes the same evaluations again on their own, in
// the same order from the same states, and once more only restores those states; the
// network's time is the difference of the last two. Times are this thread's CPU time,
// since the ratio matters and other programs share the machine. The iteration's time is
// the game's alone.
void networkShareOfAGame(benchmark::State& state)
{
  const auto& recorded = recordedGames();
  auto g = startedGame();
  auto replay = startedGame();
  double gameSeconds = 0, networkSeconds = 0;
  std::uint64_t k = 0;
  for (auto _ : state) {
    const auto& evaluations = recorded[k];
    const double started = threadSeconds();
    playGame(*g, k + 1);
    const double played = threadSeconds();
    for (const Evaluation& e : evaluations) {
      restoreInputs(*replay, e);
      const float out = calcneurons(*replay, e.player, e.zartist, e.lot, e.Auctioneer);
      if (out != e.output) state.SkipWithError("a replayed evaluation differs from the game's");
    }
    const double evaluated = threadSeconds();
    for (const Evaluation& e : evaluations) {
      restoreInputs(*replay, e);
      benchmark::ClobberMemory();
    }
    const double restored = threadSeconds();
    if (g->tally.networkEvaluations != static_cast<long>(evaluations.size()))
      state.SkipWithError("the game made other evaluations than were recorded");

    state.SetIterationTime(played - started);
    gameSeconds += played - started;
    networkSeconds += (evaluated - played) - (restored - evaluated);
    k = (k + 1) % SeedCount;
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["networkShare"] = gameSeconds > 0 ? networkSeconds / gameSeconds : 0;
  state.counters["networkPerGame"] = benchmark::Counter(networkSeconds, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(autoplayedGame)->Unit(benchmark::kMillisecond);
BENCHMARK(networkShareOfAGame)->UseManualTime()->Unit(benchmark::kMillisecond);
