#include "auction/BidEntry.h"

namespace canvora {

// The bid controls are disabled in every state the game reaches before bidding exists.
void BidBox_Change(Game&) {}
void BidBox_KeyUp(Game&, int) {}
void bidUP_Click(Game&) {}
void bidDOWN_Click(Game&) {}
void BidUPUP_Click(Game&) {}
void BidDOWNDOWN_Click(Game&) {}
void BidButton_Click(Game&) {}
void AW_pass_Click(Game&) {}

}  // namespace canvora
