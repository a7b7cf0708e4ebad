/*
 * Draws a label's text at the largest pixel size that fits its contents width, leaving QLabel's
 * own painting in charge when the font already fits.
 */
#include "qt/FittingLabel.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyle>
#include <cmath>

namespace canvora::gui {

QFont FittingLabel::fontFitting(const QString& words) const
{
  QFont fitted = font();
  const int width = contentsRect().width() - 2 * margin();
  if (words.isEmpty() || QFontMetrics(fitted).horizontalAdvance(words) <= width) return fitted;
  const int natural = QFontInfo(fitted).pixelSize();
  // The search stops at SmallestShare of the natural size, rounded up: a 20-pixel font shrinks to
  // 12 pixels at least, even if the text still overflows.
  const int smallest = std::max(1, static_cast<int>(std::ceil(natural * SmallestShare)));
  for (int pixels = natural - 1; pixels >= smallest; --pixels) {
    fitted.setPixelSize(pixels);
    if (QFontMetrics(fitted).horizontalAdvance(words) <= width) break;
  }
  return fitted;
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
  const QFont fitted = fittedFont();
  // Only a shrunk font takes the hand-drawn path, which repeats the frame, margins, alignment and
  // palette role.
  if (fitted == font()) {
    QLabel::paintEvent(event);
    return;
  }
  QPainter painter(this);
  drawFrame(&painter);
  painter.setFont(fitted);
  const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
  style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), text(),
                        foregroundRole());
}

}  // namespace canvora::gui
