#pragma once
// A one-line label that shows its whole text: where the text is wider than the label, as a
// long sentence in another language may be, its letters are drawn smaller until it fits.
// The status line's words are never cut, and it keeps its height on the table.

#include <QLabel>

namespace canvora::gui {

class FittingLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
  // The font the text is drawn in: the label's own where the text fits, a smaller one where
  // it does not, down to SmallestShare of the label's own size.
  QFont fittedFont() const { return fontFitting(text()); }
  // The font `words` would be drawn in.
  QFont fontFitting(const QString& words) const;
  static constexpr double SmallestShare = 0.6;

protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace canvora::gui
