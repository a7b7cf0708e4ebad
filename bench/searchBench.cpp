// The look ahead's cost: the wall time of a hint (a search of Doris's decision on every core)
// at each of her decisions over seeded games, as a median, a 99th percentile and a maximum,
// for several budgets; and the time of one playout.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "players/Autopilot.h"
#include "players/HeadlessGame.h"
#include "players/Hint.h"
#include "players/Playouts.h"
#include "rules/Lifecycle.h"

namespace {

using namespace canvora;
using Clock = std::chrono::steady_clock;

constexpr int Games = 6;

double percentile(std::vector<double> v, double p)
{
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// Every hint of seeded games the autopilot plays, timed; the range gives the playouts per candidate.
void hintTime(benchmark::State& state)
{
  const SearchOptions options{.playouts = static_cast<int>(state.range(0)), .threads = 2};
  std::vector<double> ms;
  for (auto _ : state) {
    SearchPlayer search(options);
    for (std::uint64_t seed = 1; seed <= Games; ++seed) {
      auto g = headlessGame();
      g->random->seed(seed);
      NewGame(*g);
      for (int step = 0; g->turnState() != TurnState::GameOver && step < 2000; ++step) {
        if (dorisDecides(*g)) {
          const auto start = Clock::now();
          benchmark::DoNotOptimize(hintFor(*g, search));
          ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        if (!autopilotStep(*g)) state.SkipWithError("a game did not finish");
      }
    }
  }
  state.counters["hints"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["max_ms"] = percentile(ms, 1.0);
}
BENCHMARK(hintTime)->Arg(16)->Arg(32)->Arg(64)->Arg(128)->Iterations(1)->Unit(benchmark::kMillisecond);

// One playout from the first decision of a game: laying the table and playing to the end.
void onePlayout(benchmark::State& state)
{
  auto g = headlessGame();
  g->random->seed(3);
  NewGame(*g);
  PlayoutTable table;
  Move move;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    laySeen(table, *g, ++seed);
    benchmark::DoNotOptimize(playOn(table, move));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(onePlayout)->Unit(benchmark::kMicrosecond);

}  // namespace
