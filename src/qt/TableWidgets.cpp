#include "qt/TableWidgets.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

#include "qt/KeyboardPlay.h"

namespace canvora::gui {

ShapeView::ShapeView(QColor fill, bool outlined, QWidget* parent) : QWidget(parent), fill_(fill), outlined_(outlined) {}

void ShapeView::setFill(QColor fill)
{
  if (fill == fill_) return;
  fill_ = fill;
  update();
}

void ShapeView::paintEvent(QPaintEvent*)
{
  QPainter painter(this);
  painter.fillRect(rect(), fill_);
  if (!outlined_) return;
  // The outline as four filled strips, far cheaper than a stroked rectangle; the panel is
  // repainted behind its controls at almost every event.
  const QRect r = rect();
  painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), Qt::black);
  painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Qt::black);
  painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
  painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), Qt::black);
}

void PanelLine::resizeEvent(QResizeEvent* event)
{
  QLabel::resizeEvent(event);
  maskToText();
}

void PanelLine::changeEvent(QEvent* event)
{
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) maskToText();
}

void PanelLine::maskToText()
{
  // One line of text at the top: its ascent and descent, and a pixel to spare.
  const QRect line = contentsRect();
  setMask(QRect(0, 0, width(), std::min(height(), line.top() + fontMetrics().height() + 1)));
}

namespace {
QColor captionColour(const QWidget& w)
{
  return w.palette().color(w.isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
}
}  // namespace

void CaptionButton::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QString caption = option.text;
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);
  painter.setPen(captionColour(*this));
  painter.drawText(captionArea(), CaptionFlags, caption);
  if (hasFocus()) drawFocusMark(painter, rect());
}

StepButton::StepButton(bool pointsUp, QWidget* parent) : QPushButton(parent), up_(pointsUp)
{
  QPalette grey = palette();
  grey.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
  setPalette(grey);
}

void StepButton::paintEvent(QPaintEvent*)
{
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  painter.drawControl(QStyle::CE_PushButtonBevel, option);
  // Five pixels wide and three high at the natural 18-pixel height, centred; grey while the
  // button is disabled. A scaled table scales the pixels too.
  const int unit = std::max(1, height() / 18);
  const int left = (width() - 5 * unit) / 2;
  const int top = (height() - 3 * unit) / 2;
  painter.setPen(Qt::NoPen);
  painter.setBrush(isEnabled() ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
  for (int row = 0; row < 3; ++row) {
    const int inset = up_ ? 2 - row : row;
    painter.drawRect(left + inset * unit, top + row * unit, (5 - 2 * inset) * unit, unit);
  }
  if (hasFocus()) drawFocusMark(painter, rect());
}

bool BidBoxEdit::event(QEvent* event)
{
  // A line edit claims every plain letter before the shortcuts see it. A letter is no
  // figure: the table's keys take it first, and only a letter none of them wants is typed,
  // for the game's handler to filter out.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (plain && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z) {
      event->ignore();
      return true;
    }
  }
  return QLineEdit::event(event);
}

void BidBoxEdit::paintEvent(QPaintEvent* event)
{
  QLineEdit::paintEvent(event);
  if (!hasFocus()) return;
  QPainter painter(this);
  drawFocusMark(painter, rect());
}

void BidBoxEdit::keyPressEvent(QKeyEvent* event)
{
  // The arrows change the amount on release only; on press they must not move the cursor.
  if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void BidBoxEdit::keyReleaseEvent(QKeyEvent* event)
{
  if (!event->isAutoRepeat() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
    Q_EMIT arrowReleased(event->key() == Qt::Key_Up ? 38 : 40);
    event->accept();
    return;
  }
  QLineEdit::keyReleaseEvent(event);
}

}  // namespace canvora::gui
