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

// `controlName` as forEachControl spells it; both texts empty for a name it does not know.
Spoken spokenFor(const Board& board, const std::string& controlName);

}  // namespace canvora
