#include "qt/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QStringList>
#include <QtEndian>
#include <cstring>

#include "qt/Pictures.h"

namespace canvora::gui {
namespace {

// The bytes of a font file as they lie in the executable, stored uncompressed; empty if not.
QByteArray bundled(const QString& resource)
{
  const QResource file(resource);
  if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression) return {};
  return QByteArray::fromRawData(reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size()));
}

// The 'head' table of an OpenType file, read from its table directory. Its checksum
// adjustment is computed over the whole file, so equal tables mean the same file.
QByteArray headTable(const QByteArray& font)
{
  const auto* data = reinterpret_cast<const uchar*>(font.constData());
  const qsizetype size = font.size();
  if (size < 12) return {};
  const int tables = qFromBigEndian<quint16>(data + 4);
  for (int i = 0; i < tables && 12 + 16 * (i + 1) <= size; ++i) {
    const uchar* record = data + 12 + 16 * i;
    if (std::memcmp(record, "head", 4) != 0) continue;
    const quint32 offset = qFromBigEndian<quint32>(record + 8), length = qFromBigEndian<quint32>(record + 12);
    if (offset > size || length > size - offset) return {};
    return font.mid(offset, length);
  }
  return {};
}

// Whether the face the system gives for this font is the bundled file itself: then ours need
// not be registered, which would read all of it a second time for nothing.
bool systemHasSame(const QByteArray& font, const QString& family, bool bold)
{
  const QByteArray head = headTable(font);
  if (head.isEmpty()) return false;
  QFont wanted(family);
  wanted.setBold(bold);
  wanted.setStyleStrategy(QFont::PreferMatch);
  const QRawFont system = QRawFont::fromFont(wanted);
  return system.isValid() && system.familyName() == family && system.fontTable("head") == head;
}

// A font file can register more than one family; the first is the one it names itself.
// The font is read where it lies in the executable rather than copied out of it first.
QString loadFamily(const QString& resource, const QString& fallback)
{
  const QByteArray font = bundled(resource);
  const int id =
      !font.isEmpty() ? QFontDatabase::addApplicationFontFromData(font) : QFontDatabase::addApplicationFont(resource);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? fallback : families.first();
}

// Liberation Sans, which systems often carry in this very version: registered only if the
// system's regular or bold face differs from ours.
QString loadPlainFamily()
{
  const QString family = QStringLiteral("Liberation Sans");
  const QString regular = QStringLiteral(":/canvora/fonts/LiberationSans-Regular.ttf");
  const QString bold = QStringLiteral(":/canvora/fonts/LiberationSans-Bold.ttf");
  const bool sameRegular = systemHasSame(bundled(regular), family, false);
  const bool sameBold = systemHasSame(bundled(bold), family, true);
  QString loaded = family;
  if (!sameRegular) loaded = loadFamily(regular, QStringLiteral("Sans Serif"));
  if (!sameBold) loadFamily(bold, loaded);
  return loaded;
}

QFont face(const QString& family, double points, bool bold = false)
{
  QFont font(family);
  font.setPixelSize(pixelsForPoints(points));
  font.setBold(bold);
  // The table is laid out for these exact faces; no silent substitution by style hints.
  font.setStyleStrategy(QFont::PreferMatch);
  return font;
}

}  // namespace

QFont TableFonts::seatName() const
{
  QFont font = face(displayFamily, 18, true);
  font.setUnderline(true);
  return font;
}
QFont TableFonts::counter() const { return face(plainFamily, 24); }
QFont TableFonts::boxed() const { return face(plainFamily, 12); }
QFont TableFonts::panel() const { return face(plainFamily, 12, true); }
QFont TableFonts::bidBox() const { return face(plainFamily, 18, true); }
QFont TableFonts::status() const { return face(plainFamily, 13.5); }
QFont TableFonts::control() const { return face(plainFamily, 8); }
QFont TableFonts::aboutTitle() const { return face(plainFamily, 13.5); }

const TableFonts& tableFonts()
{
  static const TableFonts fonts = [] {
    initPictureResources();
    TableFonts loaded;
    loaded.displayFamily = loadFamily(QStringLiteral(":/canvora/fonts/Anton-Regular.ttf"), QStringLiteral("Impact"));
    loaded.plainFamily = loadPlainFamily();
    return loaded;
  }();
  return fonts;
}

}  // namespace canvora::gui
