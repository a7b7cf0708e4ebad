// What noting frames of the computers' moves costs a handler: whole games with the autopilot
// in Doris's seat, each step timed as one handler, once with nobody watching and once with a
// window's recorder taking a frame at every happening. Counters give the per-handler median,
// 99th percentile and largest time in microseconds, and the frames taken per game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "model/TableFrame.h"
#include "players/Autopilot.h"
#include "players/HeadlessGame.h"
#include "rules/Lifecycle.h"

namespace {

using namespace canvora;
using Clock = std::chrono::steady_clock;

constexpr std::uint64_t SeedCount = 64;

double percentile(std::vector<double>& times, double share)
{
  if (times.empty()) return 0;
  const auto at = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1));
  std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(at), times.end());
  return times[at];
}

void handlersOfWholeGames(benchmark::State& state)
{
  const bool watched = state.range(0) == 1;
  auto g = headlessGame();
  FrameRecorder recorder;
  std::vector<double> micros;
  long frames = 0, games = 0;
  std::uint64_t seed = 0;
  for (auto _ : state) {
    g->random->seed(seed++ % SeedCount + 1);
    g->frameRecorder = watched ? &recorder : nullptr;
    NewGame(*g);
    if (watched) frames += static_cast<long>(recorder.finish(g->table, g->auctionLog.size()).size());
    while (g->GameState != State::GameOver) {
      const Clock::time_point start = Clock::now();
      if (!autopilotStep(*g)) {
        state.SkipWithError("a game did not finish");
        return;
      }
      // The window takes the frames as the handler returns: part of the handler's cost.
      if (watched) frames += static_cast<long>(recorder.finish(g->table, g->auctionLog.size()).size());
      micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ++games;
  }
  state.counters["handlerMedianUs"] = percentile(micros, 0.5);
  state.counters["handlerP99Us"] = percentile(micros, 0.99);
  state.counters["handlerMaxUs"] = micros.empty() ? 0 : *std::max_element(micros.begin(), micros.end());
  state.counters["framesPerGame"] = games == 0 ? 0 : static_cast<double>(frames) / static_cast<double>(games);
}

}  // namespace

BENCHMARK(handlersOfWholeGames)->ArgName("framesNoted")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
