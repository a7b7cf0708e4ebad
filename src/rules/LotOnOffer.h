#pragma once
// The lot on offer as every auction step reads and writes it: its kind, whether it is a
// double, its cards' location code, and the panel's words for it and its high bid.

#include <string>

#include "model/Captions.h"
#include "model/Game.h"

namespace canvora {

// The auction kind of the lot: that of the double's partner when AucCard is a double.
AuctionKind lotKind(const GameRecord& r);
bool lotIsDouble(const GameRecord& r);
// Gives every card of the lot the same location code.
void setLotCode(GameRecord& r, Int code);

// "High: Beatrix (12)": a seat and an amount in its plain digits.
std::string highLine(int seat, int amount);
// "Price: 25": a computer seat's fixed price while it waits for Doris.
std::string priceLine(int price);
// The lot as the panel names it: "Zephyl", "Double Zephyl".
std::string lotTag(const GameRecord& r);
// A lot sold at a fixed price, on the status line; after a completed double, the sale's
// words follow the completion's.
void announceSale(Game& g, int buyer, int price);

}  // namespace canvora
