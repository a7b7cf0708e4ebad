#pragma once
// Doubles: the second card, the lone double put round the table, the free double.

#include "model/Game.h"

namespace canvora {

// A double offered alone: the seats after the seller in turn may complete it with a single
// of its artist.
// Requires: AucCard a double of seller CurSeller, SecondCard 0.
// Guarantees: a computer seat that completes it becomes the seller and the lot goes up
// (DoTheBid) or ends the round; play waits in HumanMayComplete when the human's place comes;
// a double nobody completes the seller keeps for free, and play waits in Settled.
void NeedASecondCard(Game& g);
void NoSecondCard_Click(Game& g);
void CanSecond_Click(Game& g);
// A double-click on hand image k while a second card is awaited (HumanPicksSecond or HumanMayComplete).
void chooseHumansSecondCard(Game& g, int k);

}  // namespace canvora
