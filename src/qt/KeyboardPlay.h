#pragma once
// Play without a mouse: the hand's cards take the focus and answer Enter and Space as a
// double-click, the arrows walk the hand as it lies on the screen, Enter in the bid box
// presses Bid (Confirm while a fixed price is named), and Tab goes round the table in the
// order its controls sit: hand, bid box, step buttons, Bid, Pass, Confirm.

#include <QRect>

#include "qt/TableWidgets.h"

class QPainter;

namespace canvora::gui {

class MainWindow;

// A card of the hand: a picture that a player can also reach and offer from the keyboard.
class HandCardView : public PictureView {
  Q_OBJECT
public:
  explicit HandCardView(int slot, QWidget* parent = nullptr);
  int slot() const { return slot_; }
  // Offers the card as a double-click does: Enter, Space, or a screen reader's press.
  void activate() { Q_EMIT doubleClicked(); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

private:
  void focusSlot(int step);
  void focusToward(int dx, int dy);

  int slot_;
};

// The tab order and Enter in the bid box, once the window has built its widgets.
void setUpKeyboardPlay(MainWindow& window);

// The mark of the focused card or button: black, yellow and black rings inside `area`, so
// it reads on every card colour, on grey and on the green table.
void drawFocusMark(QPainter& painter, const QRect& area);

}  // namespace canvora::gui
