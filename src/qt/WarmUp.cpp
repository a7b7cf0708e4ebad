#include "qt/WarmUp.h"

#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "model/Catalogue.h"
#include "qt/CardFaces.h"
#include "qt/Fonts.h"
#include "qt/MainWindow.h"

namespace canvora::gui {
namespace {

void warmUp(QWidget& hand)
{
  const QSize pixels = (QSizeF(hand.size()) * hand.devicePixelRatioF()).toSize();
  for (int face = 1; face <= CardFaceCount; ++face) cardFaceAt(face, pixels);

  // Every printable character once in every face and size the table uses, drawn as the
  // window draws: loads each font engine and fills its glyph cache.
  QString printable;
  for (char c = ' '; c <= '~'; ++c) printable += QLatin1Char(c);
  const TableFonts& fonts = tableFonts();
  QImage scratch(16, 16, QImage::Format_ARGB32_Premultiplied);
  scratch.setDevicePixelRatio(hand.devicePixelRatioF());
  QPainter painter(&scratch);
  for (const QFont& font : {fonts.seatName(), fonts.counter(), fonts.boxed(), fonts.panel(), fonts.bidBox(),
                            fonts.status(), fonts.control(), faceLabelFont()}) {
    painter.setFont(font);
    painter.drawText(QPointF(0, 12), printable);
  }
}

class AfterFirstPaint final : public QObject {
public:
  AfterFirstPaint(QWidget& table, QWidget& hand) : QObject(&table), hand_(&hand) { table.installEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override
  {
    if (event->type() != QEvent::Paint) return false;
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] {
      if (hand_) warmUp(*hand_);
      deleteLater();
    });
    return false;
  }

private:
  QPointer<QWidget> hand_;
};

}  // namespace

void warmUpAfterFirstPaint(MainWindow& window)
{
  // Found by its name among the table's children, not through the window's bindings, so that
  // this file needs nothing of the window but its table.
  QWidget* table = window.table();
  QWidget* hand = table ? table->findChild<QWidget*>(QStringLiteral("myHand(1)"), Qt::FindDirectChildrenOnly) : nullptr;
  if (hand) warmUpAfterFirstPaint(*table, *hand);
}

void warmUpAfterFirstPaint(QWidget& table, QWidget& hand) { new AfterFirstPaint(table, hand); }

}  // namespace canvora::gui
