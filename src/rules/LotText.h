#pragma once
// Small pieces every auction step shares: the lot, the bid box, the panel's texts.

#include <string>

#include "model/Captions.h"
#include "model/Game.h"

namespace canvora {

// The amount in the bid box: its leading number, 0 when there is none.
int bidBoxAmount(const Game& g);
// Writes the bid box as the program does; its change handler filters the text at once.
void setBidBox(Game& g, const std::string& text);

// The auction kind of the lot: that of the double's partner when AucCard is a double.
int lotKind(const GameRecord& r);
bool lotIsDouble(const GameRecord& r);
// Gives every card of the lot the same location code.
void setLotCode(GameRecord& r, Int code);

// "High: Beatrix ( 12)": a seat and an amount in its three-character form.
std::string highLine(int seat, int amount);
// The lot as the panel and the history name it: "Zephyl", "Double Zephyl".
std::string lotTag(const GameRecord& r);

}  // namespace canvora
