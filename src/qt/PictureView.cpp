#include "qt/PictureView.h"

#include <QMouseEvent>
#include <QPainter>

#include "qt/CardFaces.h"
#include "qt/Pictures.h"

namespace canvora::gui {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setCardFace(int picture)
{
  cardFace_ = picture;
  setPicture(cardFacePath(picture));
}

void PictureView::setPicture(const QString& path)
{
  if (path == path_) return;
  path_ = path;
  lastDrawn_ = {};
  update();
}

namespace {
bool resizingNow = false;
}  // namespace

void PictureView::setResizing(bool resizing) { resizingNow = resizing; }

void PictureView::paintEvent(QPaintEvent*)
{
  if (path_.isEmpty()) return;
  // Copied from a drawing kept per picture, size and pixel density: a hand of seventeen
  // cards repaints in a few microseconds, and the five paintings under the history box
  // (eight tenths of a millisecond each from their SVGs) come back at once when it closes.
  const qreal density = devicePixelRatioF();
  const QSize pixels = (QSizeF(size()) * density).toSize();
  QPainter painter(this);
  if (resizingNow && !lastDrawn_.isNull() && lastDrawn_.size() != pixels) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), lastDrawn_);
    return;
  }
  QPixmap picture = cardFace_ != 0 ? cardFaceAt(cardFace_, pixels) : pictureAt(path_, pixels);
  if (picture.isNull()) return;
  picture.setDevicePixelRatio(density);
  lastDrawn_ = picture;
  painter.drawPixmap(QPointF(0, 0), picture);
}

void PictureView::mouseDoubleClickEvent(QMouseEvent* event)
{
  if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
  QWidget::mouseDoubleClickEvent(event);
}

}  // namespace canvora::gui

// Compiled here rather than with the library's other meta-objects, so that a program using
// only the pictures links none of the window.
#include "moc_PictureView.cpp"
