#include "qt/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QResource>
#include <QStringList>

#include "qt/Pictures.h"

namespace canvora::gui {
namespace {

// A font file can register more than one family; the first is the one it names itself.
// The font is read where it lies in the executable, stored uncompressed, rather than
// copied out of it first.
QString loadFamily(const QString& resource, const QString& fallback)
{
  const QResource file(resource);
  const int id = file.isValid() && file.compressionAlgorithm() == QResource::NoCompression
                     ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                           reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())))
                     : QFontDatabase::addApplicationFont(resource);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? fallback : families.first();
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
    loaded.plainFamily =
        loadFamily(QStringLiteral(":/canvora/fonts/LiberationSans-Regular.ttf"), QStringLiteral("Sans Serif"));
    loadFamily(QStringLiteral(":/canvora/fonts/LiberationSans-Bold.ttf"), loaded.plainFamily);
    return loaded;
  }();
  return fonts;
}

}  // namespace canvora::gui
