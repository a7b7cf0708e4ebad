/*
 * Runs playouts for the search, each on a PlayoutTable: a private game with scripted dialogs,
 * replay seats and its own generator. laySeen copies the seen game, forgets the others' thinking,
 * deals the unseen cards from a seed and renames the limits; playOn then makes Doris's move and
 * plays to the end. playOnFrom instead replays a recorded handler through the replay seats to a
 * seat's fork. PlayoutPool runs indexed jobs across threads, one table per thread.
 */
#include "players/Playouts.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <stdexcept>

#include "model/GameCopy.h"
#include "players/ComputerSeat.h"
#include "players/NamedLimits.h"
#include "players/WindowSeat.h"
#include "rules/ReplayPoints.h"
#include "rules/UnseenCards.h"

namespace canvora {

PlayoutTable::PlayoutTable()
{
  // The dialogs pointer is kept so each playout can clear and preload the Yes/No answers.
  dialogs = &handOverScriptedOutside(game).dialogs;
  handOverReplaySeats(game, seats);
  game.random = std::make_unique<SeededRandom>(0);
}

// b is offset by one, so b = 0 still changes the value passed to splitMix64.
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) { return splitMix64(a + 0x9e3779b97f4a7c15ULL * (b + 1)); }

void laySeen(PlayoutTable& t, const Game& seen, std::uint64_t seed)
{
  Game& g = t.game;
  copyPlayInto(g, seen);
  // Boxes shown and answers queued by an earlier playout are dropped so they cannot carry into
  // this one.
  t.dialogs->shown.clear();
  t.dialogs->answers.clear();
  forgetOthersThinking(g, HumanSeat);
  // The generator is reseeded before the deal, so the same seed always deals the same cards.
  g.random->seed(seed);
  dealUnseenAfresh(g, HumanSeat, *g.random);
  // Limits are renamed last, on the new deal, then held to what the seen game's log showed.
  renameLimits(g, seen.auctionLog);
}

namespace {

// The seat's money less the best other seat's.
int marginOf(const Game& g, int seat)
{
  int best = 0;
  for (int other = 1; other <= SeatCount; ++other)
    if (other != seat) best = std::max<int>(best, g.Money[other]);
  return g.Money[seat] - best;
}

// For Doris: the lot her move puts up, or the one on offer, the first sold before the round
// ends. A seat's fork starts from a log that holds the round so far, so it has no such lot.
PlayoutResult dorisResult(const Game& g)
{
  PlayoutResult result;
  result.margin = marginOf(g, HumanSeat);
  for (const LogEntry& e : g.auctionLog) {
    // A round end before any sale leaves lotPrice at -1 and lotBuyer at 0.
    if (e.event == LogEvent::RoundEnds) break;
    if (e.event == LogEvent::Sold) {
      result.lotPrice = e.amount;
      result.lotBuyer = e.seat;
      break;
    }
  }
  return result;
}

}  // namespace

PlayoutResult playOn(PlayoutTable& t, const Move& move)
{
  Game& g = t.game;
  MoveThenBase first(move, t.doris);
  step(g, first);
  playToEnd(g, t.doris);
  return dorisResult(g);
}

PlayoutResult playOnFrom(PlayoutTable& t, const ReplayPoint& point, const SeatFork& fork)
{
  Game& g = t.game;
  const Game& waiting = *point.waiting;
  copyPlayInto(g, waiting);
  g.auctionLog = waiting.auctionLog;
  // The generator resumes from the waiting game's state, or 0 when it has none, so the replay
  // draws as play did.
  g.random->seed(waiting.random->state().value_or(0));
  t.dialogs->shown.clear();
  // The answers recorded at the point are queued for the replay and cleared afterwards, so later
  // questions are not answered from them.
  t.dialogs->answers.assign(point.yesNo.begin(), point.yesNo.end());
  t.seats.follow(point, fork);
  replayEvent(g, point.event);
  const bool forked = t.seats.forked();
  t.seats.stop();
  t.dialogs->answers.clear();
  // Ending the handler without reaching the fork means the point and the fork do not match.
  if (!forked) throw std::logic_error("a replayed handler never reached the question weighed");
  playToEnd(g, t.doris);
  PlayoutResult result;
  // Only the margin is filled; lotPrice and lotBuyer keep their defaults.
  result.margin = marginOf(g, fork.seat);
  return result;
}

PlayoutPool::PlayoutPool(int threads)
{
  const int count = threads > 0 ? threads : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
  for (int k = 0; k < count; ++k) tables_.push_back(std::make_unique<PlayoutTable>());
}

void PlayoutPool::run(int count, const std::function<void(PlayoutTable&, int)>& job)
{
  std::atomic<int> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  auto work = [&](PlayoutTable& table) {
    // Each thread takes the next free index atomically until count is reached.
    for (int k = next++; k < count; k = next++) {
      try {
        job(table, k);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        // Setting next to count stops every thread from starting a new job; jobs already running
        // finish.
        next = count;
      }
    }
  };
  std::vector<std::thread> helpers;
  // No more threads than jobs; table 0 belongs to the caller, so the helpers use tables 1 onwards.
  const int wanted = std::min(threads(), count);
  for (int k = 1; k < wanted; ++k) helpers.emplace_back(work, std::ref(*tables_[k]));
  work(*tables_[0]);
  for (std::thread& helper : helpers) helper.join();
  // Rethrown only after every helper has joined.
  if (failure) std::rethrow_exception(failure);
}

}  // namespace canvora
