#pragma once
// The few widgets of the table that Qt has no ready-made match for.

#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "qt/PictureView.h"

namespace canvora::gui {

// A filled rectangle with an optional outline: hand markers, the panel, the white lines.
class ShapeView : public QWidget {
  Q_OBJECT
public:
  ShapeView(QColor fill, bool outlined, QWidget* parent = nullptr);
  void setFill(QColor fill);
  QColor fill() const { return fill_; }

protected:
  void paintEvent(QPaintEvent*) override;

private:
  QColor fill_;
  bool outlined_;
};

// A line of the auction panel. The lines are laid out taller than their text, so that each
// overlaps the next and the bid controls below it; masked to the strip its text can fill, a
// new caption repaints that strip instead of every control the full height would cover.
class PanelLine : public QLabel {
  Q_OBJECT
public:
  using QLabel::QLabel;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void maskToText();
};

// A push button whose caption wraps onto more lines, as "Cancel Double" must in 49 pixels.
class CaptionButton : public QPushButton {
  Q_OBJECT
public:
  using QPushButton::QPushButton;
  // Where the caption is written, and how.
  QRect captionArea() const { return rect().adjusted(3, 2, -3, -2); }
  static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

protected:
  void paintEvent(QPaintEvent*) override;
};

// The small step buttons: a 5 x 3 pixel triangle on light grey.
class StepButton : public QPushButton {
  Q_OBJECT
public:
  StepButton(bool pointsUp, QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  bool up_;
};

// The bid box: reports the Up and Down arrow keys when they are released, once per press,
// and lets the table's letter keys (L, the auction log) act rather than type.
class BidBoxEdit : public QLineEdit {
  Q_OBJECT
public:
  using QLineEdit::QLineEdit;

Q_SIGNALS:
  void arrowReleased(int keyCode);  // 38 up, 40 down

protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace canvora::gui
