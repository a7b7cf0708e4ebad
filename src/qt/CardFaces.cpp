#include "qt/CardFaces.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <array>

#include "model/Catalogue.h"
#include "qt/Fonts.h"
#include "qt/Pictures.h"

namespace canvora::gui {
namespace {

// The SVGs are drawn on a 49-unit square; the layout is worked out on it and scaled.
constexpr qreal Side = 49;
// A band of one line of the label font, inside the tile's one-unit edge.
constexpr qreal BandHeight = 13;
const QRectF ArtistBand(1, 1, Side - 2, BandHeight);
const QRectF KindBand(1, Side - 1 - BandHeight, Side - 2, BandHeight);
// The symbols fill the middle four fifths of their square; shrunk to fit between the bands.
const QRectF SymbolSquare(11, 11, 27, 27);

bool isFace(int face) { return face >= 1 && face <= CardFaceCount; }

QString keptFaceKey(int face, QSize pixels)
{
  return QStringLiteral("canvora-face-%1-%2x%3").arg(face).arg(pixels.width()).arg(pixels.height());
}

QRectF scaled(const QRectF& r, QSizeF size)
{
  const qreal sx = size.width() / Side, sy = size.height() / Side;
  return {r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy};
}

}  // namespace

FaceLabels faceLabels(int face)
{
  if (!isFace(face)) return {};
  const auto text = [](std::string_view words) {
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
  };
  const std::optional<AuctionKind> kind = kindOfFace(face);
  return {text(ArtistName[artistOfFace(face)]),
          kind ? QString::fromStdString(translated(homeOf(*kind).faceWord)) : QString()};
}

FaceLayout faceLayout(int face, QSizeF size)
{
  if (!isFace(face)) return {};
  if (!kindOfFace(face)) return {scaled(ArtistBand, size), {}, {}};
  return {scaled(ArtistBand, size), scaled(KindBand, size), scaled(SymbolSquare, size)};
}

QFont faceLabelFont()
{
  QFont font(tableFonts().plainFamily);
  font.setPixelSize(11);
  font.setBold(true);
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

bool isCardFaceKept(int face, QSize pixels)
{
  QPixmap picture;
  return QPixmapCache::find(keptFaceKey(face, pixels), &picture);
}

QPixmap cardFaceAt(int face, QSize pixels)
{
  if (!isFace(face) || pixels.isEmpty()) return {};
  const QString key = keptFaceKey(face, pixels);
  QPixmap picture;
  if (QPixmapCache::find(key, &picture)) return picture;

  const int blank = blankTilePicture(artistOfFace(face));
  const QPixmap tile = pictureAt(cardFacePath(blank), pixels);
  if (tile.isNull()) return {};
  picture = tile.copy();
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  // Drawn in the SVGs' own units, so a face at twice the density is the same face, sharper.
  painter.scale(pixels.width() / Side, pixels.height() / Side);
  if (kindOfFace(face)) {
    QSvgRenderer symbol(cardFacePath(face));
    if (!symbol.isValid()) return {};
    // The kind's SVG carries its own tile and edge: clipped well inside the shrunk edge
    // (the symbols keep 4.5 units from it), only the symbol shows, on the tile's own colour.
    const qreal edge = 4 * SymbolSquare.width() / Side;
    painter.save();
    painter.setClipRect(SymbolSquare.adjusted(edge, edge, -edge, -edge));
    symbol.render(&painter, SymbolSquare);
    painter.restore();
  }
  const FaceLabels labels = faceLabels(face);
  painter.setFont(faceLabelFont());
  // Black reads on every artist's colour: 6.9 to 1 on the darkest, Marisel's pink.
  painter.setPen(Qt::black);
  painter.drawText(ArtistBand, Qt::AlignCenter, labels.artist);
  if (!labels.kind.isEmpty()) painter.drawText(KindBand, Qt::AlignCenter, labels.kind);
  painter.end();
  QPixmapCache::insert(key, picture);
  return picture;
}

}  // namespace canvora::gui
