#pragma once
// What a screen reader says for each control of the board: a name made from what the
// control shows and where it sits, and a description where the name alone does not say
// what the control does.

#include <string>

#include "model/Board.h"
#include "model/GameRecord.h"

namespace canvora {

struct Spoken {
  std::string name;
  std::string description;
};

// Which words a control gets, read once from its name: a screen reader's table asks for the
// words of every control after every move, and reading the names each time cost more than
// making the words.
struct SpokenControl {
  enum class Words {
    Unknown,
    HandCard,
    SeatName,
    ValueBox,
    SoldCount,
    ValuesSoFar,
    BoughtCounter,
    BoughtTile,
    HandSize,
    Status,
    AuctionPanel,
    HighBid,
    OnAuction,
    ArtistHeader,
    StepButton,
    Fixed,
    Caption
  };
  Words words = Words::Unknown;
  int index = 0;   // the number in "myHand(12)"; for a tile its seat; for fixed words their row
  int artist = 0;  // for a tile of a seat's bought row
  const Control* control = nullptr;
};

// `controlName` as forEachControl spells it.
SpokenControl readControlName(const Board& board, const std::string& controlName);

// Both texts empty for a name it does not know. What the board's captions do not say, the
// record does: whether a card of the hand can be offered now, and the price a fixed-price
// lot is offered at (the panel shows "?" and the price sits in a closed bid box).
Spoken spokenFor(const GameRecord& record, const Board& board, const SpokenControl& control);

// A card of the hand at slot 1..17 can be offered now: Doris chooses a painting to sell, or
// the second card of a double (of its artist, and not a double itself).
bool canOfferFromHand(const GameRecord& record, int slot);

}  // namespace canvora
