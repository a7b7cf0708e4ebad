#pragma once
// What the first deal would otherwise meet cold, prepared while the player looks at the new
// table: the card faces drawn at the hand's size, and each face of the table's fonts loaded
// with its glyphs drawn once. Cold, the first New Game took three times as long as any
// later one (finding each font through fontconfig, drawing the faces from their SVGs).

class QWidget;

namespace canvora::gui {

class MainWindow;

// Runs once, in the first idle moment after the table's first paint.
void warmUpAfterFirstPaint(MainWindow& window);
// The same for a table whose hand slot is `hand`: the start-up yardstick warms up as the game does.
void warmUpAfterFirstPaint(QWidget& table, QWidget& hand);

}  // namespace canvora::gui
