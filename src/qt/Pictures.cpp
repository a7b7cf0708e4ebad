#include "qt/Pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <map>
#include <memory>

static void initCanvoraResource() { Q_INIT_RESOURCE(canvora); }

namespace canvora::gui {
namespace {

QSvgRenderer* cached(const QString& path)
{
  static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
  auto& slot = renderers[path];
  if (!slot) {
    initPictureResources();
    slot = std::make_unique<QSvgRenderer>(path);
  }
  return slot->isValid() ? slot.get() : nullptr;
}

// Draws the icon at the size asked for, when it is asked for, and at the screen's own pixel
// density; nothing is drawn at start-up that no one shows. Our own engine rather than an
// icon-engine plugin, which a machine may lack.
class SvgIconEngine final : public QIconEngine {
public:
  explicit SvgIconEngine(QSvgRenderer* renderer) : renderer_(renderer) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
  {
    renderer_->render(painter, QRectF(rect));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
  {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return pixmap;
  }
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
  QIconEngine* clone() const override { return new SvgIconEngine(renderer_); }
  QString key() const override { return QStringLiteral("canvora-svg"); }

private:
  QSvgRenderer* renderer_;
};

}  // namespace

void initPictureResources()
{
  static const bool done = (initCanvoraResource(), true);
  (void)done;
}

QString cardFacePath(int picture)
{
  return QStringLiteral(":/canvora/pictures/card%1.svg").arg(picture, 2, 10, QLatin1Char('0'));
}

QSvgRenderer* cardFace(int picture)
{
  if (picture < 1 || picture > 30) return nullptr;
  return cached(cardFacePath(picture));
}

QSvgRenderer* artistPicture(int artistNumber)
{
  if (artistNumber < 1 || artistNumber > 5) return nullptr;
  return cached(QStringLiteral(":/canvora/pictures/artist%1.svg").arg(artistNumber));
}

QSvgRenderer* programIconPicture() { return cached(QStringLiteral(":/canvora/pictures/canvora.svg")); }

QIcon programIcon()
{
  QSvgRenderer* renderer = programIconPicture();
  return renderer ? QIcon(new SvgIconEngine(renderer)) : QIcon();
}

}  // namespace canvora::gui
