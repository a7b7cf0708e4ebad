#pragma once
// The 95 network inputs that describe the game from one seat's view.

#include "model/GameRecord.h"

namespace canvora {

// How many paintings the lot the network is asked about holds: one card, or a double
// with its partner. The inputs count the lot among the artist's sales.
enum class LotSize { Single, Double };

// Writes networkCells[1..95] from seat `player`'s view of artist `zartist`'s lot, sold by seat
// `Auctioneer` (0: none), and the running totals ArtValue[a][0]; nothing else. The auction
// kind plays no part.
void encodeNetworkInputs(GameRecord& r, int player, int zartist, LotSize lot, int Auctioneer);
// The running totals ArtValue[a][0] the encoding writes as it goes.
void writeRunningTotals(GameRecord& r);

}  // namespace canvora
