#pragma once
// Doubles: the second card, the lone double put round the table, the free double.

#include "model/Game.h"

namespace canvora {

void NeedASecondCard(Game& g);
void NoSecondCard_Click(Game& g);
void CanSecond_Click(Game& g);
// A double-click on hand image k while a second card is awaited (HumanPicksSecond or HumanMayComplete).
void chooseHumansSecondCard(Game& g, int k);

}  // namespace canvora
