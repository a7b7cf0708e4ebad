#pragma once
// A card face or painting of the table; a file of its own, so that the start-up yardstick
// draws its pictures as the game does without the rest of the window.

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace canvora::gui {

// A card face or painting, drawn from its SVG at the screen's own resolution and stretched
// to the widget. Reports double-clicks, which the hand images need.
class PictureView : public QWidget {
  Q_OBJECT
public:
  explicit PictureView(QWidget* parent = nullptr);
  void setCardFace(int picture);  // 1..30, 0 for none
  int cardFace() const { return cardFace_; }
  void setPicture(const QString& path);  // a picture of the resources; empty for none
  // While the window is being resized every picture is drawn from its last drawing, scaled,
  // so that a step of the resize costs a copy, not a new drawing; once the size settles, they
  // are drawn afresh, sharp at the new size.
  static void setResizing(bool resizing);

Q_SIGNALS:
  void doubleClicked();

protected:
  void paintEvent(QPaintEvent*) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  QString path_;
  int cardFace_ = 0;
  QPixmap lastDrawn_;  // of this picture, at the size it was last drawn sharp
};

}  // namespace canvora::gui
