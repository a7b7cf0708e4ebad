#include "qt/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

#include "model/Catalogue.h"

static void initCanvoraResource() { Q_INIT_RESOURCE(canvora); }

namespace canvora::gui {
namespace {

// Draws the icon at the size asked for, when it is asked for, and at the screen's own pixel
// density; nothing is drawn at start-up that no one shows. Our own engine rather than an
// icon-engine plugin, which a machine may lack.
class SvgIconEngine final : public QIconEngine {
public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
  {
    QSvgRenderer(programIconPath()).render(painter, QRectF(rect));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override { return pictureAt(programIconPath(), size); }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override
  {
    return pixmap(size, mode, state);
  }
  // The sizes a window system is offered for its task bar and title; any other is drawn
  // on demand just as sharp.
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
  {
    return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48)};
  }
  QIconEngine* clone() const override { return new SvgIconEngine; }
  QString key() const override { return QStringLiteral("canvora-svg"); }
};

}  // namespace

void initPictureResources()
{
  static const bool done = (initCanvoraResource(), true);
  (void)done;
}

QString cardFacePath(int picture)
{
  if (picture < 1 || picture > CardFaceCount) return {};
  return QStringLiteral(":/canvora/pictures/card%1.svg").arg(picture, 2, 10, QLatin1Char('0'));
}

QString artistPicturePath(int artistNumber)
{
  if (artistNumber < 1 || artistNumber > ArtistCount) return {};
  return QStringLiteral(":/canvora/pictures/artist%1.svg").arg(artistNumber);
}

QString programIconPath() { return QStringLiteral(":/canvora/pictures/canvora.svg"); }

QIcon programIcon()
{
  initPictureResources();
  return QIcon(new SvgIconEngine);
}

namespace {
QString keptPictureKey(const QString& path, QSize pixels)
{
  return QStringLiteral("canvora-picture-%1-%2x%3").arg(path).arg(pixels.width()).arg(pixels.height());
}
}  // namespace

bool isPictureKept(const QString& path, QSize pixels)
{
  QPixmap picture;
  return QPixmapCache::find(keptPictureKey(path, pixels), &picture);
}

QPixmap pictureAt(const QString& path, QSize pixels)
{
  const QString key = keptPictureKey(path, pixels);
  QPixmap picture;
  if (QPixmapCache::find(key, &picture)) return picture;
  // The drawing is kept, not the parsed SVG: a picture is drawn at a new size only when the
  // screen's density changes.
  if (path.isEmpty()) return {};
  initPictureResources();
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) return {};
  picture = QPixmap(pixels);
  picture.fill(Qt::transparent);
  QPainter drawing(&picture);
  renderer.render(&drawing, QRectF(QPointF(0, 0), QSizeF(pixels)));
  drawing.end();
  QPixmapCache::insert(key, picture);
  return picture;
}

}  // namespace canvora::gui
