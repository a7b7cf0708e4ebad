#pragma once
// The game's window with the same kinds and numbers of widgets, at the places and in the
// states of the board before any game (menu bar with both menus and their items, labels, bid
// box, buttons, Fusion style, green table), but no game. The yardsticks of the start-up
// benchmark build it plain, or furnished with the game's fonts and pictures.

#include <QMainWindow>
#include <QWidget>
#include <functional>
#include <string>

#include "model/Board.h"

namespace canvora::bench {

struct Furnishing {
  // The widget of a picture control (tiles, hand slots, the artists' pictures) in place of
  // a plain empty one; none keeps the plain one.
  std::function<QWidget*(const std::string& name, const Control& control, QWidget* table)> picture;
  // Called on every widget of a control once it is made, before it is placed.
  std::function<void(const std::string& name, QWidget* widget)> dress;
};

// Fills `window` with the table of `board`; returns the table.
QWidget* buildReferenceWindow(QMainWindow& window, const Board& board, const Furnishing& furnishing = {});

}  // namespace canvora::bench
