#include "players/SearchPlayer.h"

#include <stdexcept>

namespace canvora {

SearchPlayer::SearchPlayer(SearchOptions options) : options_(options), pool_(options.threads) {}

std::uint64_t decisionSeed(const Game& g, std::uint64_t seed)
{
  std::uint64_t s = mixSeed(seed, g.auctionLog.size());
  for (int part : {static_cast<int>(g.GameState), static_cast<int>(g.Round), static_cast<int>(g.CurSeller),
                   static_cast<int>(g.AucCard), static_cast<int>(g.MinBid)})
    s = mixSeed(s, static_cast<std::uint64_t>(part));
  return s;
}

Judgement SearchPlayer::judge(const Game& g, Lone lone)
{
  const std::uint64_t seed = decisionSeed(g, seed_);
  laySeen(seen_, g, mixSeed(seed, 0));
  Judgement judgement;
  for (const Move& move : candidatesFor(seen_.game, base_, options_.candidates)) judgement.moves.push_back({move});
  const int candidates = static_cast<int>(judgement.moves.size());
  if (candidates == 0 || (candidates == 1 && lone == Lone::Taken)) return judgement;
  const int playouts = std::max(options_.playouts, 1);
  std::vector<PlayoutResult> results(static_cast<std::size_t>(candidates) * playouts);
  // Playout p deals alike for every candidate: the moves are weighed on the same cards.
  pool_.run(static_cast<int>(results.size()), [&](PlayoutTable& table, int job) {
    const int candidate = job / playouts, p = job % playouts;
    laySeen(table, g, mixSeed(seed, static_cast<std::uint64_t>(p) + 1));
    results[static_cast<std::size_t>(job)] = playOn(table, judgement.moves[static_cast<std::size_t>(candidate)].move);
  });
  for (int c = 0; c < candidates; ++c) {
    Judged& judged = judgement.moves[static_cast<std::size_t>(c)];
    for (int p = 0; p < playouts; ++p) {
      const PlayoutResult& r = results[static_cast<std::size_t>(c * playouts + p)];
      ++judged.playouts;
      judged.marginSum += r.margin;
      if (r.lotPrice >= 0) {
        ++judged.sold;
        judged.priceSum += r.lotPrice;
        judged.boughtByDoris += r.lotBuyer == HumanSeat;
      }
    }
    if (judged.marginSum > judgement.moves[static_cast<std::size_t>(judgement.best)].marginSum) judgement.best = c;
  }
  return judgement;
}

std::optional<Move> SearchPlayer::bestMove(const Game& g, int seat)
{
  if (seat != HumanSeat) throw std::logic_error("the search player looks ahead from Doris's seat only");
  // Where only one answer is allowed (she cannot afford the lot), the autopilot gives it.
  if (!dorisDecides(g)) return std::nullopt;
  const Judgement j = judge(g);
  return j.moves[static_cast<std::size_t>(j.best)].move;
}

namespace {

// The best move's answer to the question, or the base player's where there was none to weigh.
template <class Field, class Base>
auto answerOf(const std::optional<Move>& move, Field Move::*field, Base base)
{
  return move ? (*move).*field : base();
}

}  // namespace

Offer SearchPlayer::offerCard(Game& g, int seat)
{
  return answerOf(bestMove(g, seat), &Move::offer, [&] { return base_.offerCard(g, seat); });
}
SecondCard SearchPlayer::secondCard(Game& g, int seat)
{
  return answerOf(bestMove(g, seat), &Move::second, [&] { return base_.secondCard(g, seat); });
}
int SearchPlayer::completeLoneDouble(Game& g, int seat)
{
  return answerOf(bestMove(g, seat), &Move::completion, [&] { return base_.completeLoneDouble(g, seat); });
}
int SearchPlayer::fixedPrice(Game& g, int seat)
{
  return answerOf(bestMove(g, seat), &Move::price, [&] { return base_.fixedPrice(g, seat); });
}
BidAnswer SearchPlayer::bidOrPass(Game& g, int seat)
{
  return answerOf(bestMove(g, seat), &Move::bid, [&] { return base_.bidOrPass(g, seat); });
}
// Asked only in seats 1..3, where it does not sit.
int SearchPlayer::bidLimit(Game& g, int seat) { return base_.bidLimit(g, seat); }
int SearchPlayer::nextSellersLimit(Game& g, int seat, int limit) { return base_.nextSellersLimit(g, seat, limit); }
// Its own moves raise the boxes on purpose, as the autopilot's do.
bool SearchPlayer::answersYes(Game& g, int seat, const std::string& question)
{
  return base_.answersYes(g, seat, question);
}

}  // namespace canvora
