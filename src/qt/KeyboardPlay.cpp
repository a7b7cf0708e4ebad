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
    case Qt::Key_Left:
    case Qt::Key_Up: focusSlot(-1); break;
    case Qt::Key_Right:
    case Qt::Key_Down: focusSlot(+1); break;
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
  if (!box || !bid) return;
  QObject::connect(box, &QLineEdit::returnPressed, bid, [bid] {
    if (bid->isEnabled() && bid->isVisible()) bid->click();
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
