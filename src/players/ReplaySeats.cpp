/*
 * Lets a playout table replay a recorded handler up to one seat's question and then go its own
 * way. Every computer-seat call on a ReplaySeat goes to ReplaySeats::answer. That call returns the
 * recorded answers in order, checking that each one matches. At the fork index it reseeds the
 * table, deals that seat's unseen cards afresh and returns the fork's move. After the fork, or
 * when no point is followed, a plain ComputerSeat answers. follow is called before a replay and
 * stop after it.
 */
#include "players/ReplaySeats.h"

#include <stdexcept>
#include <string>

#include "rules/SeatChoices.h"
#include "rules/UnseenCards.h"

namespace canvora {
namespace {

// Each override puts the base seat's answer into one SeatAnswer field and reads back the same
// field, so recorded and live answers share one shape.
class ReplaySeat final : public SeatPlayer {
public:
  explicit ReplaySeat(ReplaySeats& seats) : seats_(seats) {}
  Offer offerCard(Game& g, int seat) override
  {
    return seats_
        .answer(
            seat, SeatCall::Offer,
            [](ComputerSeat& b, Game& t, int s, int) { return SeatAnswer{.offer = b.offerCard(t, s)}; }, g)
        .offer;
  }
  SecondCard secondCard(Game& g, int seat) override
  {
    return seats_
        .answer(
            seat, SeatCall::Second,
            [](ComputerSeat& b, Game& t, int s, int) { return SeatAnswer{.second = b.secondCard(t, s)}; }, g)
        .second;
  }
  int completeLoneDouble(Game& g, int seat) override
  {
    return seats_
        .answer(
            seat, SeatCall::Completion,
            [](ComputerSeat& b, Game& t, int s, int) { return SeatAnswer{.amount = b.completeLoneDouble(t, s)}; }, g)
        .amount;
  }
  int bidLimit(Game& g, int seat) override
  {
    return seats_
        .answer(
            seat, SeatCall::Limit,
            [](ComputerSeat& b, Game& t, int s, int) { return SeatAnswer{.amount = b.bidLimit(t, s)}; }, g)
        .amount;
  }
  int nextSellersLimit(Game& g, int seat, int limit) override
  {
    return seats_
        .answer(
            seat, SeatCall::NextSellersLimit,
            [](ComputerSeat& b, Game& t, int s, int l) { return SeatAnswer{.amount = b.nextSellersLimit(t, s, l)}; }, g,
            limit)
        .amount;
  }
  int fixedPrice(Game& g, int seat) override
  {
    return seats_
        .answer(
            seat, SeatCall::FixedPrice,
            [](ComputerSeat& b, Game& t, int s, int) { return SeatAnswer{.amount = b.fixedPrice(t, s)}; }, g)
        .amount;
  }
  // Asked only of Doris's seat.
  BidAnswer bidOrPass(Game&, int) override { return {}; }
  bool answersYes(Game&, int, const std::string&) override { return true; }

private:
  ReplaySeats& seats_;
};

// These two calls are the ones that name a bid limit for the lot.
bool namesALimit(SeatCall call) { return call == SeatCall::Limit || call == SeatCall::NextSellersLimit; }

}  // namespace

void ReplaySeats::follow(const ReplayPoint& point, const SeatFork& fork)
{
  point_ = &point;
  fork_ = fork;
  // Resetting the cursor and the flag lets one ReplaySeats follow many points in turn.
  next_ = 0;
  forked_ = false;
}

SeatAnswer ReplaySeats::answer(int seat, SeatCall call, SeatAnswer (*base)(ComputerSeat&, Game&, int, int), Game& asked,
                               int limit)
{
  // With no point followed, or once past the fork, the seat plays as a computer seat.
  if (!point_ || forked_) return base(base_, asked, seat, limit);
  if (next_ < fork_.at) {
    // at throws when play asks more questions than were recorded.
    const SeatAnswer& given = point_->answers.at(next_++);
    // Each recorded answer must be for the same seat and call; a mismatch means the replay has
    // strayed.
    if (given.seat != seat || given.call != call)
      throw std::logic_error("a replayed handler asked " + std::to_string(seat) + " what play did not ask it");
    return given;
  }
  // At the fork index the question must be the fork's own.
  if (seat != fork_.seat || call != fork_.move.call)
    throw std::logic_error("a replayed handler reached another question than the one weighed");
  forked_ = true;
  // The fresh deal happens at the question itself, so all play after it runs on the new cards.
  fork();
  return fork_.move;
}

void ReplaySeats::fork()
{
  table_.random->seed(fork_.seed);
  // Only the answers before the fork's question are passed on.
  dealForSeat(table_, fork_.seat, fork_.move.call, std::span(point_->answers).first(fork_.at));
}

void dealForSeat(Game& g, int seat, SeatCall call, std::span<const SeatAnswer> before)
{
  // The named limits are copied before the forgetting so that the next seller can be given them
  // back.
  const auto named = g.Bids;
  forgetOthersThinking(g, seat);
  // The next seller is shown every limit before it names its own again.
  if (call == SeatCall::NextSellersLimit) g.Bids = named;
  dealUnseenAfresh(g, seat, *g.random);
  // Only a limit or fixed-price question needs the other seats' limits renamed; any other call
  // ends here.
  if (call != SeatCall::Limit && call != SeatCall::FixedPrice) return;
  // This lot's limits, named since its offer, are named again on the cards as they lie now.
  std::size_t from = 0;
  // Walks back to the last answer that names no limit; the run of limit answers after it belongs
  // to this lot. For Offer, Limit, Limit, NextSellersLimit, from is 1, so three are renamed.
  for (std::size_t k = before.size(); k > 0; --k)
    if (!namesALimit(before[k - 1].call)) {
      from = k;
      break;
    }
  for (std::size_t k = from; k < before.size(); ++k) {
    const SeatAnswer& a = before[k];
    // The asked seat's own limit is skipped.
    if (a.seat == seat) continue;
    // A next seller's limit starts from the limit the seat holds now, which an earlier Limit
    // answer in the run has already renamed when there is one.
    g.Bids[a.seat] = static_cast<Int>(a.call == SeatCall::Limit ? askLimit(g, a.seat)
                                                                : askNextSellersLimit(g, a.seat, g.Bids[a.seat]));
  }
}

void handOverReplaySeats(Game& table, ReplaySeats& seats)
{
  // All three seats share one ReplaySeats, so its cursor runs across every seat's questions in
  // play order.
  for (int seat = 1; seat < HumanSeat; ++seat) handOverSeat(table, seat, std::make_unique<ReplaySeat>(seats));
}

}  // namespace canvora
