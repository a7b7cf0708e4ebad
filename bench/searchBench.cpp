// The look ahead's cost: the wall time of a hint (a search of Doris's decision on every core)
// at each of her decisions over seeded games, and of every answer of searching computer
// seats, as a median, a 99th percentile and a maximum, for several budgets; and the time of
// one playout.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/HeadlessGame.h"
#include "players/Hint.h"
#include "players/Playouts.h"
#include "players/SearchPlayer.h"
#include "players/WindowSeat.h"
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
BENCHMARK(hintTime)->Arg(16)->Arg(32)->Arg(64)->Arg(96)->Arg(128)->Iterations(1)->Unit(benchmark::kMillisecond);

// A seat's player timed: the wall time of every answer it gives.
class TimedSeat final : public SeatPlayer {
public:
  TimedSeat(std::unique_ptr<SeatPlayer> player, std::vector<double>& ms) : player_(std::move(player)), ms_(ms) {}
  void newGame(std::uint64_t seed) override { player_->newGame(seed); }
  bool replaysHandlers() const override { return player_->replaysHandlers(); }
  Offer offerCard(Game& g, int s) override
  {
    return timed([&] { return player_->offerCard(g, s); });
  }
  SecondCard secondCard(Game& g, int s) override
  {
    return timed([&] { return player_->secondCard(g, s); });
  }
  int completeLoneDouble(Game& g, int s) override
  {
    return timed([&] { return player_->completeLoneDouble(g, s); });
  }
  int bidLimit(Game& g, int s) override
  {
    return timed([&] { return player_->bidLimit(g, s); });
  }
  int nextSellersLimit(Game& g, int s, int l) override
  {
    return timed([&] { return player_->nextSellersLimit(g, s, l); });
  }
  int fixedPrice(Game& g, int s) override
  {
    return timed([&] { return player_->fixedPrice(g, s); });
  }
  BidAnswer bidOrPass(Game& g, int s) override { return player_->bidOrPass(g, s); }
  bool answersYes(Game& g, int s, const std::string& q) override { return player_->answersYes(g, s, q); }

private:
  template <class Answer>
  std::invoke_result_t<Answer> timed(Answer answer)
  {
    const auto start = Clock::now();
    auto a = answer();
    ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    return a;
  }
  std::unique_ptr<SeatPlayer> player_;
  std::vector<double>& ms_;
};

// Every answer of three searching computer seats over seeded games, on two threads, timed;
// the range gives the playouts per candidate. Each answer is one computer turn at the table.
void searchingSeatTurn(benchmark::State& state)
{
  const SearchOptions options{.playouts = static_cast<int>(state.range(0)), .threads = 2};
  std::vector<double> ms;
  for (auto _ : state) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      auto g = headlessGame();
      for (int seat = 1; seat < HumanSeat; ++seat) {
        auto search = std::make_unique<SearchPlayer>(options);
        search->newGame(seed * 10 + static_cast<std::uint64_t>(seat));
        handOverSeat(*g, seat, std::make_unique<TimedSeat>(std::move(search), ms));
      }
      g->random->seed(seed);
      NewGame(*g);
      Autopilot doris;
      if (!playToEnd(*g, doris)) state.SkipWithError("a game did not finish");
    }
  }
  state.counters["turns"] = static_cast<double>(ms.size());
  state.counters["median_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["max_ms"] = percentile(ms, 1.0);
}
BENCHMARK(searchingSeatTurn)->Arg(8)->Arg(12)->Arg(16)->Arg(24)->Iterations(1)->Unit(benchmark::kMillisecond);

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
