#pragma once
// How the table, laid out at its natural 776 x 646, is drawn in the area the window gives
// it: one uniform factor, the aspect kept, centred, the green filling the rest. The board
// model keeps the natural places; only the window maps them.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace canvora::gui {

class TableScale {
public:
  TableScale() = default;
  // The largest uniform scale at which the natural table fits `area`, centred in it.
  static TableScale toFit(QSize natural, QSize area);

  double factor() const { return factor_; }
  QPoint offset() const { return offset_; }
  // A natural rectangle in the area. Edges are mapped, not sizes, so that controls that meet
  // at their natural size still meet, without a gap or an overlap of a pixel.
  QRect map(const QRect& natural) const;
  // A natural length (a font's pixel size, a stroke), never below one pixel.
  int length(int natural) const;

  bool operator==(const TableScale&) const = default;

private:
  double factor_ = 1.0;
  QPoint offset_;
};

// The window size to start at: the natural size when it fits the screen's free area,
// otherwise scaled down, whole, to fit it. `chrome` is what the window adds around the
// table (menu bar, result line, frame), which does not scale.
QSize startingWindowSize(QSize naturalTable, QSize chrome, QSize available);

}  // namespace canvora::gui
