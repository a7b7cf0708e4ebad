#pragma once
// Lays out a seat's hand in HandEval and scores every card.

#include "model/Game.h"

namespace canvora {

// Returns the number of cards examined (columns 1..n of HandEval).
int SetUpHand(Game& g, int WhichPlayer, int IsAlreadyDouble);

}  // namespace canvora
