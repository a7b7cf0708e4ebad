#include "auction/DoubleAuction.h"

namespace canvora {

// Doubles reach these only once the auction turn offers them.
void NeedASecondCard(Game&) {}
void NoSecondCard_Click(Game&) {}
void CanSecond_Click(Game&) {}

}  // namespace canvora
