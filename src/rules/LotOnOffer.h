#pragma once
// The lot on offer as every auction step reads and writes it: its kind, whether it is a
// double, its cards' location code, and the panel's lines for it and its high bid.

#include <string>

#include "model/Captions.h"
#include "model/Game.h"

namespace canvora {

// The auction kind of the lot: that of the double's partner when AucCard is a double.
AuctionKind lotKind(const GameRecord& r);
bool lotIsDouble(const GameRecord& r);
// Gives every card of the lot the same location code.
void setLotCode(GameRecord& r, Int code);

// The high line: `seat` leads, or bought, with `amount`.
PanelLine highLine(int seat, int amount);
// The high line while a computer seat's fixed price waits for Doris.
PanelLine priceLine(int price);
// The artist line: the lot's artist, two paintings for a double.
PanelLine lotTag(const GameRecord& r);
// The seller line.
PanelLine sellerLine(int seat);
// A lot sold at a fixed price, on the status line; after a completed double, the sale's
// words follow the completion's.
void announceSale(Game& g, int buyer, int price);

}  // namespace canvora
