#pragma once
// What a screen reader says for each control of the board: a name made from what the
// control shows and where it sits, and a description where the name alone does not say
// what the control does.

#include <string>

#include "model/Board.h"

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
    BoughtCounter,
    BoughtTile,
    HandSize,
    Status,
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

// Both texts empty for a name it does not know.
Spoken spokenFor(const Board& board, const SpokenControl& control);

}  // namespace canvora
