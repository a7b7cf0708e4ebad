#pragma once
// Bid, Pass and Confirm from anywhere on the table, the bid box included: Alt with the
// caption's first letter. Alt+G and Alt+H stay the menus', and the bid box has no Alt keys
// of its own. The captions stay as the board writes them; the key is told in the tooltip.

#include <QString>

namespace canvora::gui {

class MainWindow;

void setUpTableShortcuts(MainWindow& window);

// The tooltip a control shows: the board's, with the control's key if it has one.
QString tooltipWithShortcut(const QString& controlName, const QString& boardTooltip);

}  // namespace canvora::gui
