// Where the keyboard's focus goes: to the control play names, when play moves it, and back
// to it once a message box or another window gives the table back.

#include <QApplication>
#include <QLineEdit>

#include "qt/MainWindow.h"

namespace canvora::gui {

void MainWindow::syncFocus()
{
  // Play moves the focus only in a handler that gives a control the focus; between two such
  // moves the player's own focus, cursor and selection stay where the player put them.
  const Board& board = game_->board;
  playMovedFocus_ = board.focusMoves != focusMovesApplied_;
  if (!playMovedFocus_) return;
  focusMovesApplied_ = board.focusMoves;
  QWidget* wanted = widgetFor(board.focus);
  if (!wanted || wanted == this || !wanted->isEnabled() || wanted->isHidden()) {
    playMovedFocus_ = false;
    return;
  }
  wanted->setFocus(Qt::OtherFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(wanted)) box->selectAll();
  focusOnReturn_ = QApplication::activeModalWidget() || !isActiveWindow() ? wanted : nullptr;
}

void MainWindow::restoreFocusOnReturn()
{
  QWidget* wanted = focusOnReturn_;
  if (!wanted || QApplication::activeModalWidget() || !isActiveWindow()) return;
  focusOnReturn_ = nullptr;
  if (!wanted->isEnabled() || wanted->isHidden() || wanted->hasFocus()) return;
  wanted->setFocus(Qt::ActiveWindowFocusReason);
  if (auto* box = qobject_cast<QLineEdit*>(wanted)) box->selectAll();
}

}  // namespace canvora::gui
