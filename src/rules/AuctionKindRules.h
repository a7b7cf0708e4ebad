#pragma once
// How a lot of each auction kind opens, once the seats have named their limits, and how it
// settles, once Doris has answered at the window: one row per kind, found by rulesOf.

#include <optional>

#include "model/AuctionKinds.h"
#include "model/Game.h"

namespace canvora {

struct Lot {
  int artistNumber;
  AuctionKind kind;
  bool isDouble;
  int topValue;
  int ceiling;
  // The amount first shown in the box: the lot's worth beyond this round's first place.
  int openingAmount() const;
};

struct Sale {
  int buyer = 0;
  int price = 0;
  bool showsBestComputerBid = false;  // after the amount, the best sealed bid of the computers
};

struct AuctionKindRules {
  // Plays the auction up to Doris's turn: play waits at the window, or the lot is sold.
  void (*open)(Game&, const Lot&);
  // The buyer and price once Doris answered with enteredBid (0 a pass), none while the auction goes on.
  std::optional<Sale> (*settle)(Game&, int enteredBid);
  // The panel's high line is cleared when the lot is shown; the open auction keeps the last.
  bool clearsHighLineOnOffer;
};

AuctionKindRules rulesOf(AuctionKind kind);

// The kinds' openings (Bidding.cpp) and settlements (Settlement.cpp).
void openHidden(Game& g, const Lot& lot);
void openFixedPrice(Game& g, const Lot& lot);
void openOnceAround(Game& g, const Lot& lot);
void openOpen(Game& g, const Lot& lot);
std::optional<Sale> settleHidden(Game& g, int enteredBid);
std::optional<Sale> settleFixedPrice(Game& g, int enteredBid);
std::optional<Sale> settleOnceAround(Game& g, int enteredBid);
std::optional<Sale> settleOpen(Game& g, int enteredBid);

}  // namespace canvora
