#pragma once
// A seat's name on the green table: the letters keep their colour (red for the seller,
// white for the others) on a black plate just behind them, since red on that green has a
// contrast of only about 1.3 to 1. Black gives red 5.3 to 1 and white 21 to 1.

#include <QLabel>

namespace canvora::gui {

class SeatNameLabel : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;
  // Where the plate lies within the label: the text's own box and a small margin.
  QRect plateRect() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  // Measuring the text lays it out again; a name is painted far more often than it changes.
  struct Measured {
    QString text;
    QRect contents;
    QFont font;
    QRect plate;
  };
  mutable Measured measured_;
};

// The contrast ratio of two colours as the accessibility guidelines define it, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace canvora::gui
