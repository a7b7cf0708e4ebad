#pragma once
// Bid, Pass and Confirm from anywhere on the table, the bid box included: Alt with a letter
// of the caption in the player's language (Alt+B, Alt+P, Alt+C in English). The menu bar's
// letters stay the menus', and the bid box has no Alt keys of its own. The captions stay as
// the board writes them; the key is told in the tooltip. Ctrl+N and Ctrl+Q, the desktop's
// New and Quit, act as New Game and Exit from anywhere too.

#include <QKeySequence>
#include <QString>

namespace canvora::gui {

class MainWindow;

void setUpTableShortcuts(MainWindow& window);

// The key that presses a table button in the player's language; none for other controls.
QKeySequence tableKeyOf(const QString& controlName);

// The tooltip a control shows: the board's, with the control's key if it has one.
QString tooltipWithShortcut(const QString& controlName, const QString& boardTooltip);

}  // namespace canvora::gui
