#include "qt/KeyboardPlay.h"

#include <QKeyEvent>
#include <QPainter>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/GameRecord.h"
#include "qt/MainWindow.h"

namespace canvora::gui {

HandCardView::HandCardView(int slot, QWidget* parent) : PictureView(parent), slot_(slot)
{
  setFocusPolicy(Qt::StrongFocus);
}

void HandCardView::paintEvent(QPaintEvent* event)
{
  PictureView::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  drawFocusMark(painter, rect());
}

void HandCardView::keyPressEvent(QKeyEvent* event)
{
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      // A held key must not offer the next card that slides into this slot.
      if (!event->isAutoRepeat()) activate();
      break;
    case Qt::Key_Left: focusToward(-1, 0); break;
    case Qt::Key_Right: focusToward(+1, 0); break;
    case Qt::Key_Up: focusToward(0, -1); break;
    case Qt::Key_Down: focusToward(0, +1); break;
    case Qt::Key_Home: focusSlot(-HandSlots); break;
    case Qt::Key_End: focusSlot(+HandSlots); break;
    default: PictureView::keyPressEvent(event); return;
  }
  event->accept();
}

void HandCardView::focusSlot(int step)
{
  // The farthest card the step reaches among those shown, stopping at either end.
  const int direction = step < 0 ? -1 : 1;
  HandCardView* target = nullptr;
  for (int slot = slot_ + direction, left = std::abs(step); slot >= 1 && slot <= HandSlots && left > 0;
       slot += direction) {
    auto* card =
        parentWidget()->findChild<HandCardView*>(QStringLiteral("myHand(%1)").arg(slot), Qt::FindDirectChildrenOnly);
    if (!card || !card->isVisible() || !card->isEnabled()) continue;
    target = card;
    --left;
  }
  if (target) target->setFocus(Qt::TabFocusReason);
}

void HandCardView::focusToward(int dx, int dy)
{
  // The hand lies in two rows; the arrows go by what the player sees, read from the cards'
  // places so that they hold at any scale. Across, the nearest card of this row that way,
  // else the nearest that way at all; up and down, the nearest card of the other row.
  const QPoint here = geometry().center();
  HandCardView* best = nullptr;
  bool bestInRow = false;
  qint64 bestDistance = 0;
  for (HandCardView* card : parentWidget()->findChildren<HandCardView*>(Qt::FindDirectChildrenOnly)) {
    if (card == this || !card->isVisible() || !card->isEnabled()) continue;
    const QPoint d = card->geometry().center() - here;
    const bool sameRow = std::abs(d.y()) < height() / 2;
    if (dx != 0 && d.x() * dx <= 0) continue;
    if (dy != 0 && (sameRow || d.y() * dy <= 0)) continue;
    const bool inRow = dx != 0 && sameRow;
    const qint64 distance = qint64(d.x()) * d.x() + qint64(d.y()) * d.y();
    const bool better =
        !best || (inRow && !bestInRow) ||
        (inRow == bestInRow && (distance < bestDistance || (distance == bestDistance && card->slot() < best->slot())));
    if (!better) continue;
    best = card;
    bestInRow = inRow;
    bestDistance = distance;
  }
  if (best) best->setFocus(Qt::TabFocusReason);
}

void setUpKeyboardPlay(MainWindow& window)
{
  std::vector<std::string> order;
  for (int k = 1; k <= HandSlots; ++k) order.push_back("myHand(" + std::to_string(k) + ")");
  for (const char* name : {"CanSecond", "NoSecondCard", "BidBox", "BidUPUP", "BidDOWNDOWN", "bidUP", "bidDOWN",
                           "BidButton", "AW_pass", "BW_confirm", "History"})
    order.push_back(name);
  QWidget* previous = nullptr;
  for (const std::string& name : order) {
    QWidget* next = window.widgetFor(name);
    if (!next) continue;
    if (previous) QWidget::setTabOrder(previous, next);
    previous = next;
    // Enter presses a focused button as Space does.
    if (auto* button = qobject_cast<QPushButton*>(next)) button->setAutoDefault(true);
  }

  auto* box = qobject_cast<QLineEdit*>(window.widgetFor("BidBox"));
  auto* bid = qobject_cast<QPushButton*>(window.widgetFor("BidButton"));
  auto* confirm = qobject_cast<QPushButton*>(window.widgetFor("BW_confirm"));
  if (!box || !bid || !confirm) return;
  // On the key's press: the Enter that closes a box this raises is pressed on the box, and
  // only its release comes back to the bid box.
  QObject::connect(box, &QLineEdit::returnPressed, &window, [&window, bid, confirm] {
    // A fixed price being named is confirmed; there is no bid to make.
    QPushButton* button = window.game().turnState() == TurnState::HumanSetsPrice ? confirm : bid;
    if (button->isEnabled() && button->isVisible()) button->click();
  });
}

void drawFocusMark(QPainter& painter, const QRect& area)
{
  // Four one-pixel rings drawn as filled strips: a stroked outline costs a hundred times as
  // much, and the focused button is repainted at almost every event.
  const QColor rings[] = {Qt::black, QColor(0xFF, 0xE0, 0x00), QColor(0xFF, 0xE0, 0x00), Qt::black};
  for (int i = 0; i < 4; ++i) {
    const QRect ring = area.adjusted(i, i, -i, -i);
    if (ring.width() <= 0 || ring.height() <= 0) break;
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), rings[i]);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), rings[i]);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), rings[i]);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), rings[i]);
  }
}

}  // namespace canvora::gui
