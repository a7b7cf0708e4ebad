#pragma once
// Whole games shared among threads, each with a game of its own, while the report takes
// what every game leaves in game order: the report is the same for any number of threads.

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace canvora::cli {

// All the cores there are; at least one.
int allCores();

// Plays games 0 .. count - 1 on `threads` threads. Each thread makes its table (its game and
// whatever else plays in it) with `make` and plays game i with `play(table, i)`, which returns
// what the report needs of it; `take` receives those on the calling thread, in the order of
// i. At most a few games per thread wait to be taken, however many are played.
template <class Table, class Result>
void playInParallel(long count, int threads, const std::function<std::unique_ptr<Table>()>& make,
                    const std::function<Result(Table&, long)>& play, const std::function<void(Result&)>& take)
{
  threads = static_cast<int>(std::clamp<long>(threads, 1, std::max(1L, count)));
  const long window = 8L * threads;
  std::vector<std::optional<Result>> waiting(static_cast<std::size_t>(window));
  std::mutex lock;
  std::condition_variable changed;
  long next = 0, taken = 0;

  auto work = [&] {
    const std::unique_ptr<Table> table = make();
    for (;;) {
      long i;
      {
        std::unique_lock<std::mutex> hold(lock);
        changed.wait(hold, [&] { return next >= count || next < taken + window; });
        if (next >= count) return;
        i = next++;
      }
      Result r = play(*table, i);
      {
        std::lock_guard<std::mutex> hold(lock);
        waiting[static_cast<std::size_t>(i % window)] = std::move(r);
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) workers.emplace_back(work);
  for (; taken < count;) {
    Result r;
    {
      std::unique_lock<std::mutex> hold(lock);
      auto& slot = waiting[static_cast<std::size_t>(taken % window)];
      changed.wait(hold, [&] { return slot.has_value(); });
      r = std::move(*slot);
      slot.reset();
      ++taken;
    }
    changed.notify_all();
    take(r);
  }
  for (auto& w : workers) w.join();
}

}  // namespace canvora::cli
