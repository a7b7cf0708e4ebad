#pragma once
// Seat players for the tests of the rules: plain answers a test can state in place of the
// computer seats' judgement, and one log of every question the seats were asked, in order.
// Built on the model's interface alone, so every layer's tests can use them.

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/Catalogue.h"
#include "model/Game.h"
#include "model/SeatPlayer.h"

namespace canvora::fixture {

struct Question {
  std::string choice;  // offer, second, completion, limit, next limit, price, bid, yes/no
  int seat = 0;
  bool operator==(const Question&) const = default;
};

class ScriptedSeat final : public SeatPlayer {
public:
  explicit ScriptedSeat(std::shared_ptr<std::vector<Question>> log) : log_(std::move(log)) {}

  // Offers this card, or its lowest-numbered one; a double goes with its lowest single of the
  // artist, or, with secondLeftOpen, is offered without one, to be asked for it after.
  std::optional<int> card;
  bool secondLeftOpen = false;
  int takeBacks = 0;             // doubles taken back when asked for their second card
  bool completes = true;         // completes a lone double with its lowest single of the artist
  int limit = 0;                 // every limit it names
  std::optional<int> nextLimit;  // its limit as the next seller; unset: it keeps the one it named
  int price = 1;                 // every fixed price it sets, at most its money
  BidAnswer bid;                 // at the window: passes unless told otherwise
  bool yes = false;              // at the window: its answer to every Yes/No box

  Offer offerCard(Game& g, int seat) override
  {
    ask("offer", seat);
    const int offered = card.value_or(lowestCard(g, seat, [](int) { return true; }));
    if (offered == 0 || !isDoubleCard(offered)) return {offered, 0};
    if (secondLeftOpen) return {offered, std::nullopt};
    return {offered, lowestSingle(g, seat, offered)};
  }
  SecondCard secondCard(Game& g, int seat) override
  {
    ask("second", seat);
    if (takeBacks > 0) {
      --takeBacks;
      return {0, true};
    }
    return {lowestSingle(g, seat, g.AucCard)};
  }
  int completeLoneDouble(Game& g, int seat) override
  {
    ask("completion", seat);
    return completes ? lowestSingle(g, seat, g.AucCard) : 0;
  }
  int bidLimit(Game&, int seat) override { return ask("limit", seat), limit; }
  int nextSellersLimit(Game&, int seat, int named) override
  {
    return ask("next limit", seat), nextLimit.value_or(named);
  }
  int fixedPrice(Game& g, int seat) override { return ask("price", seat), std::min<int>(price, g.Money[seat]); }
  BidAnswer bidOrPass(Game&, int seat) override { return ask("bid", seat), bid; }
  bool answersYes(Game&, int seat, const std::string&) override { return ask("yes/no", seat), yes; }

private:
  void ask(const char* choice, int seat) { log_->push_back({choice, seat}); }
  template <class Wanted>
  static int lowestCard(const GameRecord& r, int seat, Wanted wanted)
  {
    for (int n = 1; n <= CardCount; ++n)
      if (r.CardLoc[n] == seat && wanted(n)) return n;
    return 0;
  }
  static int lowestSingle(const GameRecord& r, int seat, int lotCard)
  {
    return lowestCard(r, seat, [lotCard](int n) { return artist(n) == artist(lotCard) && !isDoubleCard(n); });
  }

  std::shared_ptr<std::vector<Question>> log_;
};

// The scripted seats handed to seats 1..3 and the log they share.
struct ScriptedSeats {
  std::shared_ptr<std::vector<Question>> asked = std::make_shared<std::vector<Question>>();
  std::array<ScriptedSeat*, HumanSeat> seat{};  // seat[1..3]
};

inline ScriptedSeats handOverScriptedSeats(Game& g)
{
  ScriptedSeats seats;
  for (int s = 1; s < HumanSeat; ++s) {
    auto player = std::make_unique<ScriptedSeat>(seats.asked);
    seats.seat[s] = player.get();
    g.seatPlayer[s] = std::move(player);
  }
  return seats;
}

}  // namespace canvora::fixture
