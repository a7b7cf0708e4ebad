#pragma once
// The one drawing of the table: every game control (captions, enabled, visible, places,
// colours, pictures, tooltips, the focus play gave) from the record alone. The window's
// own parts of the board (its place, the About box, the menus, the count of focus moves)
// are not the game's and are left as they are.

#include <string>

#include "model/Game.h"
#include "model/TableFrame.h"

namespace canvora {

void drawBoard(const GameRecord& r, Board& b);
// The table as a frame of the computers' moves shows it: its facts, with the seat that acted
// marked and what it did.
void drawFrame(const TableFrame& frame, Board& b);
void drawBoard(Game& g);

// A board as the game starts it, keeping only the window's own parts of `live`: what
// drawing afresh starts from.
Board boardKeepingWindow(const Board& live);
// Draws the whole board afresh from the record, as after loading a kept game: nothing of
// the board before survives but the window's own parts.
void redrawBoard(Game& g);

}  // namespace canvora

namespace canvora {

// Empty when a board drawn afresh from a copy of the record, on a board that keeps only the
// window's own parts of the live one, equals the live board; otherwise the first control
// that differs. The fuzzer and the seat players' loop ask it after every event in debug
// builds, beside the consistency check.
std::string boardDrawnAfreshFault(const Game& g);

// The consistency check, then the board drawn afresh.
std::string playFault(const Game& g);

// Garbles every caption of the board: a test mode that shows nothing in play reads one.
void scrambleCaptions(Board& b);

}  // namespace canvora
