#include "qt/Pictures.h"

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
  // Drawn here rather than through an icon-engine plugin, which a machine may lack.
  QIcon icon;
  QSvgRenderer* renderer = programIconPicture();
  if (!renderer) return icon;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer->render(&painter);
    painter.end();
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace canvora::gui
