#pragma once
// The moves a look ahead weighs for Doris's seat: one per kind of decision she faces, and
// the candidates worth playing out at each.

#include <vector>

#include "model/Game.h"
#include "model/ReplayPoint.h"
#include "model/SeatPlayer.h"

namespace canvora {

// Doris's answer to the decision her seat waits on; only the field of that decision counts.
struct Move {
  Offer offer{};        // she sells: a card, and a double's second (0 for none)
  SecondCard second{};  // her double waits for a second card
  int completion = 0;   // another seat's lone double: a single of its artist, or 0
  int price = 0;        // her fixed price
  BidAnswer bid{};      // an auction waits for her bid or pass

  bool operator==(const Move&) const = default;
};

// Doris's seat waits on a decision of hers (not only for Confirm).
bool dorisDecides(const Game& g);

// The moves worth playing out, the base player's own answer first, at most `most` of them;
// amounts spread evenly between the least and the most allowed. One move means there is
// nothing to weigh. The game is a table the searcher may read: its own copy, the unseen
// cards already dealt afresh.
std::vector<Move> candidatesFor(Game& seen, SeatPlayer& base, int most);

// The answers worth playing out for computer seat `seat` asked `call` (`limit`: the one a
// next seller may lower), the base player's own first, at most `most` of them. Amounts are
// spread about the base's own, within what the seat may name.
std::vector<SeatAnswer> seatCandidatesFor(Game& seen, int seat, SeatCall call, SeatPlayer& base, int limit, int most);

// Gives the move to the first question of the step it is asked in, then asks the base; so a
// playout makes the move and plays on as the base would.
class MoveThenBase final : public SeatPlayer {
public:
  MoveThenBase(const Move& move, SeatPlayer& base) : move_(move), base_(base) {}
  Offer offerCard(Game&, int) override { return move_.offer; }
  SecondCard secondCard(Game&, int) override { return move_.second; }
  int completeLoneDouble(Game&, int) override { return move_.completion; }
  int bidLimit(Game& g, int seat) override { return base_.bidLimit(g, seat); }
  int nextSellersLimit(Game& g, int seat, int limit) override { return base_.nextSellersLimit(g, seat, limit); }
  int fixedPrice(Game&, int) override { return move_.price; }
  BidAnswer bidOrPass(Game&, int) override { return move_.bid; }
  bool answersYes(Game& g, int seat, const std::string& question) override
  {
    return base_.answersYes(g, seat, question);
  }

private:
  Move move_;
  SeatPlayer& base_;
};

}  // namespace canvora
