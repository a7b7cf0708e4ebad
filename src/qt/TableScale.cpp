/*
 * Fits the natural table into an area with one uniform factor and a centring offset, then maps
 * natural rectangles and lengths through that pair. A default-built scale, or one from toFit with
 * an empty size, is factor 1 and offset zero, so map returns rectangles unchanged.
 * startingWindowSize works apart from the class, scaling only the table and never the chrome.
 */
#include "qt/TableScale.h"

#include <algorithm>
#include <cmath>

namespace canvora::gui {

TableScale TableScale::toFit(QSize natural, QSize area)
{
  TableScale scale;
  // An empty natural or area size would divide by zero below, so the unchanged identity scale is
  // returned instead.
  if (natural.isEmpty() || area.isEmpty()) return scale;
  scale.factor_ = std::min(double(area.width()) / natural.width(), double(area.height()) / natural.height());
  const int width = int(std::lround(natural.width() * scale.factor_));
  const int height = int(std::lround(natural.height() * scale.factor_));
  // Example: natural 776 x 646 in an area of 1000 x 646 gives factors 1.289 and 1.0, so 1.0 is
  // kept, and the offset is ((1000 - 776) / 2, 0) = (112, 0).
  scale.offset_ = QPoint((area.width() - width) / 2, (area.height() - height) / 2);
  return scale;
}

QRect TableScale::map(const QRect& natural) const
{
  const auto at = [this](int coordinate, int shift) { return int(std::lround(coordinate * factor_)) + shift; };
  const int left = at(natural.x(), offset_.x());
  const int top = at(natural.y(), offset_.y());
  const int right = at(natural.x() + natural.width(), offset_.x());
  const int bottom = at(natural.y() + natural.height(), offset_.y());
  // The width and height are differences of rounded edges, so they can differ by a pixel from the
  // natural size times the factor.
  return QRect(left, top, right - left, bottom - top);
}

int TableScale::length(int natural) const { return std::max(1, int(std::lround(natural * factor_))); }

QSize startingWindowSize(QSize naturalTable, QSize chrome, QSize available)
{
  const QSize natural = naturalTable + chrome;
  if (natural.width() <= available.width() && natural.height() <= available.height()) return natural;
  // Example: table 776 x 646, chrome 0 x 60, available 1000 x 600. The natural 776 x 706 is too
  // tall, room is 1000 x 540, and the factor is 540 / 646. The table floors to 648 x 540; the 1e-6
  // keeps 646 times that factor from landing just under 540. The result is 648 x 600.
  const QSize room = available - chrome;
  const double factor =
      std::min(double(room.width()) / naturalTable.width(), double(room.height()) / naturalTable.height());
  // Rounded down, so that the table never reaches past the room it was fitted to.
  const auto scaled = [factor](int length) { return int(std::floor(length * factor + 1e-6)); };
  const QSize table(scaled(naturalTable.width()), scaled(naturalTable.height()));
  return table + chrome;
}

}  // namespace canvora::gui
