#pragma once
// The one interface through which a seat is asked for its choices. The rules ask the players
// handed to seats 1..3 whenever their seat must decide (the computer seats' own judgement is
// players/ComputerSeat.h); Doris's seat is a person at the window, or a scripted player whose
// choices the step loop of players/WindowSeat.h turns into the events a person would cause.
// A computer seat's player is handed a table of its own, laid from the game as its seat
// sees it (rules/ThinkingTable.h): it may think there, or on copies, as it likes; the game
// takes back only its answers, the draws its moves take and the network's last output.

#include <cstdint>
#include <optional>
#include <string>

namespace canvora {

struct Game;

// The lot a seat puts up on its turn to sell.
struct Offer {
  int card = 0;  // 0: nothing to offer
  // The single that goes with a double, 0 for none; left unset, the seat is asked for it
  // (secondCard) once the double is on the table.
  std::optional<int> second;

  bool operator==(const Offer&) const = default;
};

// What a seat adds to its own double on the table.
struct SecondCard {
  int card = 0;           // a single of the double's artist, 0 for none
  bool takeBack = false;  // the double goes back into the hand and the seat offers again

  bool operator==(const SecondCard&) const = default;
};

// An answer to an auction that waits for the seat at the window.
struct BidAnswer {
  std::optional<int> typed;  // the amount put into the bid box first, if any
  bool bids = false;         // bids the box's amount; passes otherwise

  bool operator==(const BidAnswer&) const = default;
};

class SeatPlayer {
public:
  virtual ~SeatPlayer() = default;
  // Called before each game; a player that draws at random restarts its draws from `seed`,
  // so that a game replays whatever was played before it. One that draws nothing ignores it.
  virtual void newGame(std::uint64_t /*seed*/) {}
  // A player that plays the handler it is asked in again (model/ReplayPoint.h): the game
  // keeps a replay point while one sits.
  virtual bool replaysHandlers() const { return false; }

  // The seat's turn to sell.
  virtual Offer offerCard(Game& g, int seat) = 0;
  // The seat's double (AucCard) waits for a second card.
  virtual SecondCard secondCard(Game& g, int seat) = 0;
  // Another seat's lone double (AucCard) is put round the table: a single of its artist from
  // the seat's hand, or 0 to decline.
  virtual int completeLoneDouble(Game& g, int seat) = 0;
  // The most the seat pays for the lot on offer (AucCard, SecondCard, sold by CurSeller).
  virtual int bidLimit(Game& g, int seat) = 0;
  // The seat sells next and every seat has named its limit: its own, `limit`, stays or goes
  // down, e.g. when the seat expects to end the round with its own next painting.
  virtual int nextSellersLimit(Game& g, int seat, int limit) = 0;
  // The price of the seat's own fixed-price lot.
  virtual int fixedPrice(Game& g, int seat) = 0;
  // An auction waits for the seat at the window: bid or pass.
  virtual BidAnswer bidOrPass(Game& g, int seat) = 0;
  // A Yes/No box raised by the seat's own move at the window.
  virtual bool answersYes(Game& g, int seat, const std::string& question) = 0;
};

}  // namespace canvora
