/*
 * Paints a rounded black plate behind a seat's name, then the label's own text over it. The
 * plate's box is measured once and reused until the text, contents rectangle or font changes.
 * Contrast ratios come from relative luminance.
 */
#include "qt/SeatNameLabel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace canvora::gui {

QRect SeatNameLabel::plateRect() const
{
  if (text().isEmpty()) return {};
  if (measured_.text != text() || measured_.contents != contentsRect() || measured_.font != font()) {
    const QRect box = fontMetrics().boundingRect(contentsRect(), static_cast<int>(alignment()), text());
    // The text's box is widened by 4 pixels on each side and 1 below, then clipped to the label.
    measured_ = {text(), contentsRect(), font(), box.adjusted(-4, 0, 4, 1).intersected(rect())};
  }
  return measured_.plate;
}

void SeatNameLabel::paintEvent(QPaintEvent* event)
{
  {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The painter closes with its scope, before QLabel paints the text over the plate.
    painter.drawRoundedRect(QRectF(plateRect()), 3, 3);
  }
  QLabel::paintEvent(event);
}

namespace {
double luminance(const QColor& c)
{
  // Channels are linearised as sRGB; black gives 0 and white 1, so the ratio runs from 1 up to
  // 1.05 / 0.05 = 21.
  const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace canvora::gui
