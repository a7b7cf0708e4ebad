#pragma once
// The human's bid controls: the bid box, the four step buttons, Bid and Pass.

#include <string>

#include "model/Game.h"

namespace canvora {

// The key codes of the arrow keys, as the window and the driver's `key` pass them to
// BidBox_KeyUp: Up raises the bid by one, Down lowers it, within MinBid..MaxBid.
constexpr int UpArrowKey = 38;
constexpr int DownArrowKey = 40;

// The amount in the bid box: its leading number, 0 when there is none.
int bidBoxAmount(const Game& g);
// Writes the bid box as the program does; its change handler filters the text at once.
void setBidBox(Game& g, const std::string& text);

void BidBox_Change(Game& g);
void BidBox_KeyUp(Game& g, int KeyCode);
void bidUP_Click(Game& g);
void bidDOWN_Click(Game& g);
void BidUPUP_Click(Game& g);
void BidDOWNDOWN_Click(Game& g);
void BidButton_Click(Game& g);
void AW_pass_Click(Game& g);

}  // namespace canvora
