#pragma once
// The human's bid controls: the bid box, the four step buttons, Bid and Pass.

#include <string>

#include "model/Game.h"

namespace canvora {

// The key codes of the arrow keys, as the window and the driver's `key` pass them to
// BidBox_KeyUp: Up raises the bid by one, Down lowers it, within MinBid..MaxBid.
constexpr int UpArrowKey = 38;
constexpr int DownArrowKey = 40;

// Doris's amount, the number in the bid box: 0 in a box the rules emptied.
int bidBoxAmount(const Game& g);
// Writes Doris's amount into the bid box as the program does: its digits show, in place of
// what she typed.
void setBidAmount(Game& g, int amount);
// The program empties the bid box.
void emptyBidBox(TableFacts& t);

// The box's change handler: what Doris typed, filtered to its digits, shows, and its number
// is her amount.
void BidBox_Change(Game& g, const std::string& typed);
void BidBox_KeyUp(Game& g, int KeyCode);
void bidUP_Click(Game& g);
void bidDOWN_Click(Game& g);
void BidUPUP_Click(Game& g);
void BidDOWNDOWN_Click(Game& g);
void BidButton_Click(Game& g);
void AW_pass_Click(Game& g);

}  // namespace canvora
