#pragma once
// The human's bid controls: the bid box, the four step buttons, Bid and Pass.

#include "model/Game.h"

namespace canvora {

void BidBox_Change(Game& g);
void BidBox_KeyUp(Game& g, int KeyCode);  // 38 up, 40 down
void bidUP_Click(Game& g);
void bidDOWN_Click(Game& g);
void BidUPUP_Click(Game& g);
void BidDOWNDOWN_Click(Game& g);
void BidButton_Click(Game& g);
void AW_pass_Click(Game& g);

}  // namespace canvora
