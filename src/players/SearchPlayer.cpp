/*
 * Chooses moves by playouts. For Doris's seat, judge lays her view of the game, draws candidates
 * and plays each out a fixed number of times, with deal p shared by every candidate, then sums
 * integer margins per candidate. For seats 1..3, bestSeatAnswer replays the handler from the
 * table's replay point with each candidate forked in. Every seed comes from the player's seed
 * mixed with features of the decision, and results are summed in index order, so the choice does
 * not hang on thread timing. Each seat call falls back to the Autopilot or ComputerSeat answer
 * where there is nothing to weigh.
 */
#include "players/SearchPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "model/GameCopy.h"

namespace canvora {

// Thread count comes from the options; it only sets how many jobs run at once.
SearchPlayer::SearchPlayer(SearchOptions options) : options_(options), pool_(options.threads) {}

std::uint64_t decisionSeed(const Game& g, std::uint64_t seed)
{
  // The seed mixes only where the game stands, never the searches made before, so the same
  // decision always gets the same seed.
  std::uint64_t s = mixSeed(seed, g.auctionLog.size());
  for (int part : {static_cast<int>(g.GameState), static_cast<int>(g.Round), static_cast<int>(g.CurSeller),
                   static_cast<int>(g.AucCard), static_cast<int>(g.MinBid)})
    s = mixSeed(s, static_cast<std::uint64_t>(part));
  return s;
}

Judgement SearchPlayer::judge(const Game& g, Lone lone)
{
  const std::uint64_t seed = decisionSeed(g, seed_);
  // The drawing-up deal uses index 0 and the playouts use p + 1, so it never coincides with a
  // playout's deal.
  laySeen(seen_, g, mixSeed(seed, 0));
  Judgement judgement;
  for (const Move& move : candidatesFor(seen_.game, base_, options_.candidates)) judgement.moves.push_back({move});
  const int candidates = static_cast<int>(judgement.moves.size());
  // With nothing to compare, best stays 0 and no playout runs.
  if (candidates == 0 || (candidates == 1 && lone == Lone::Taken)) return judgement;
  const int playouts = std::max(options_.playouts, 1);
  // Laid out candidate-major: with 32 playouts, job 70 is candidate 2, playout 6.
  std::vector<PlayoutResult> results(static_cast<std::size_t>(candidates) * playouts);
  // Playout p deals alike for every candidate: the moves are weighed on the same cards.
  runPlayouts(static_cast<int>(results.size()), [&](PlayoutTable& table, int job) {
    const int candidate = job / playouts, p = job % playouts;
    laySeen(table, g, mixSeed(seed, static_cast<std::uint64_t>(p) + 1));
    // Each job writes only its own slot.
    results[static_cast<std::size_t>(job)] = playOn(table, judgement.moves[static_cast<std::size_t>(candidate)].move);
  });
  for (int c = 0; c < candidates; ++c) {
    Judged& judged = judgement.moves[static_cast<std::size_t>(c)];
    for (int p = 0; p < playouts; ++p) {
      const PlayoutResult& r = results[static_cast<std::size_t>(c * playouts + p)];
      ++judged.playouts;
      judged.marginSum += r.margin;
      // A negative lotPrice is not counted as a sale.
      if (r.lotPrice >= 0) {
        ++judged.sold;
        judged.priceSum += r.lotPrice;
        judged.boughtByDoris += r.lotBuyer == HumanSeat;
      }
    }
  }
  // The highest sum of margins, the earlier candidate among equals.
  judgement.best =
      static_cast<int>(std::ranges::max_element(judgement.moves, {}, &Judged::marginSum) - judgement.moves.begin());
  return judgement;
}

void SearchPlayer::runPlayouts(int count, const std::function<void(PlayoutTable&, int)>& job)
{
  if (options_.wait)
    options_.wait([&] { pool_.run(count, job); });
  else
    pool_.run(count, job);
}

std::optional<SeatAnswer> SearchPlayer::bestSeatAnswer(Game& t, int seat, SeatCall call, int limit)
{
  const ReplayPoint* point = t.replay.get();
  // Without a replayable point holding a waiting game, there is no handler to play again.
  if (!point || !point->replayable || !point->waiting) return std::nullopt;
  std::uint64_t seed = mixSeed(seed_, point->waiting->auctionLog.size());
  // The answers so far, the seat and the call tell apart different questions asked within the same
  // handler.
  for (std::uint64_t part : {static_cast<std::uint64_t>(point->answers.size()), static_cast<std::uint64_t>(seat),
                             static_cast<std::uint64_t>(call)})
    seed = mixSeed(seed, part);
  // The candidates are drawn up on a copy of the seat's table, so that the base's draws
  // stay off the game's generator.
  copyPlayInto(seen_.game, t);
  // The candidates' draws come from this copy's generator, reseeded so they repeat for the same
  // question.
  seen_.game.random->seed(mixSeed(seed, 0));
  const std::vector<SeatAnswer> candidates =
      seatCandidatesFor(seen_.game, seat, call, seatBase_, limit, options_.candidates);
  // A single candidate or none means nothing to weigh; the caller then uses seatBase_.
  if (candidates.size() <= 1) return std::nullopt;
  const int count = static_cast<int>(candidates.size());
  const int playouts = std::max(options_.playouts, 1);
  std::vector<int> margins(static_cast<std::size_t>(count) * playouts);
  const std::size_t at = point->answers.size();
  runPlayouts(static_cast<int>(margins.size()), [&](PlayoutTable& table, int job) {
    const int candidate = job / playouts, p = job % playouts;
    const SeatFork fork{seat, at, candidates[static_cast<std::size_t>(candidate)],
                        mixSeed(seed, static_cast<std::uint64_t>(p) + 1)};
    margins[static_cast<std::size_t>(job)] = playOnFrom(table, *point, fork).margin;
  });
  std::vector<long> sums(candidates.size());
  // Job j belongs to candidate j / playouts, the same layout as in judge.
  for (std::size_t job = 0; job < margins.size(); ++job) sums[job / static_cast<std::size_t>(playouts)] += margins[job];
  // The highest sum of margins, the earlier candidate among equals, as for Doris.
  return candidates[static_cast<std::size_t>(std::ranges::max_element(sums) - sums.begin())];
}

std::optional<Move> SearchPlayer::bestMove(const Game& g, int seat)
{
  // Any other seat reaching here, such as through bidOrPass, throws.
  if (seat != HumanSeat) throw std::logic_error("the search player weighs Doris's waiting decisions only here");
  // Where only one answer is allowed (she cannot afford the lot), the autopilot gives it.
  if (!dorisDecides(g)) return std::nullopt;
  const Judgement j = judge(g);
  // Lone::Taken: a lone candidate comes back as best without playouts.
  return j.moves[static_cast<std::size_t>(j.best)].move;
}

namespace {

// The best move's answer to the question, or the base player's where there was none to weigh.
template <class Answer, class Field, class Base>
auto answerOf(const std::optional<Answer>& move, Field Answer::*field, Base base)
{
  // The base is only asked when there was no move, so its draws are not spent otherwise.
  return move ? (*move).*field : base();
}

}  // namespace

Offer SearchPlayer::offerCard(Game& g, int seat)
{
  if (seat != HumanSeat)
    return answerOf(bestSeatAnswer(g, seat, SeatCall::Offer), &SeatAnswer::offer,
                    [&] { return seatBase_.offerCard(g, seat); });
  return answerOf(bestMove(g, seat), &Move::offer, [&] { return base_.offerCard(g, seat); });
}
SecondCard SearchPlayer::secondCard(Game& g, int seat)
{
  // In seats 1..3 its offers carry their second card; a base's double may still ask.
  if (seat != HumanSeat) return seatBase_.secondCard(g, seat);
  return answerOf(bestMove(g, seat), &Move::second, [&] { return base_.secondCard(g, seat); });
}
int SearchPlayer::completeLoneDouble(Game& g, int seat)
{
  if (seat != HumanSeat)
    return answerOf(bestSeatAnswer(g, seat, SeatCall::Completion), &SeatAnswer::amount,
                    [&] { return seatBase_.completeLoneDouble(g, seat); });
  return answerOf(bestMove(g, seat), &Move::completion, [&] { return base_.completeLoneDouble(g, seat); });
}
int SearchPlayer::fixedPrice(Game& g, int seat)
{
  if (seat != HumanSeat)
    return answerOf(bestSeatAnswer(g, seat, SeatCall::FixedPrice), &SeatAnswer::amount,
                    [&] { return seatBase_.fixedPrice(g, seat); });
  return answerOf(bestMove(g, seat), &Move::price, [&] { return base_.fixedPrice(g, seat); });
}
BidAnswer SearchPlayer::bidOrPass(Game& g, int seat)
{
  return answerOf(bestMove(g, seat), &Move::bid, [&] { return base_.bidOrPass(g, seat); });
}
// Asked only in seats 1..3.
int SearchPlayer::bidLimit(Game& g, int seat)
{
  // No Doris branch: every seat is weighed through the replay point.
  return answerOf(bestSeatAnswer(g, seat, SeatCall::Limit), &SeatAnswer::amount,
                  [&] { return seatBase_.bidLimit(g, seat); });
}
int SearchPlayer::nextSellersLimit(Game& g, int seat, int limit)
{
  return answerOf(bestSeatAnswer(g, seat, SeatCall::NextSellersLimit, limit), &SeatAnswer::amount,
                  [&] { return seatBase_.nextSellersLimit(g, seat, limit); });
}
// Its own moves raise the boxes on purpose, as the autopilot's do.
bool SearchPlayer::answersYes(Game& g, int seat, const std::string& question)
{
  // Every seat, Doris's included, answers boxes as the autopilot does.
  return base_.answersYes(g, seat, question);
}

}  // namespace canvora
