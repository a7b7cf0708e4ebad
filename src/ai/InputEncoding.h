#pragma once
// The 95 network inputs that describe the game from one seat's view.

#include "model/GameRecord.h"

namespace canvora {

void CalcGroundMethodThree(GameRecord& r, int player, int auction, int zartist, int dualauc, int Auctioneer);
// The running totals ArtValue[a][0] the encoding writes as it goes.
void writeRunningTotals(GameRecord& r);

}  // namespace canvora
