#include "qt/Fonts.h"

#include <QByteArray>
#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QStringList>

#include "qt/DataFolders.h"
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

// Whether the face the system gives for this font is the bundled file itself: then ours need
// not be registered, which would read all of it a second time for nothing. The 'head' table's
// checksum adjustment is computed over the whole file, so equal tables mean the same file.
bool systemHasSame(const QByteArray& head, const QString& family, bool bold)
{
  QFont wanted(family);
  wanted.setBold(bold);
  wanted.setStyleStrategy(QFont::PreferMatch);
  const QRawFont system = QRawFont::fromFont(wanted);
  return system.isValid() && system.familyName() == family && system.fontTable("head") == head;
}

// A font file can register more than one family; the first is the one it names itself.
// The font is read where it lies, in the executable or the mapped bundle, rather than
// copied out first.
QString loadFamily(const QString& resource, const QString& fallback)
{
  const QByteArray font = bundled(resource);
  const int id =
      !font.isEmpty() ? QFontDatabase::addApplicationFontFromData(font) : QFontDatabase::addApplicationFont(resource);
  const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? fallback : families.first();
}

// Liberation Sans, which systems often carry in this very version: registered only if the
// system's regular or bold face differs from ours, and only then is the bundle opened.
QString loadPlainFamily()
{
  const QString family = QStringLiteral("Liberation Sans");
  const QString regular = QStringLiteral(":/canvora/fonts/LiberationSans-Regular.ttf");
  const QString bold = QStringLiteral(":/canvora/fonts/LiberationSans-Bold.ttf");
  const bool sameRegular = systemHasSame(bundledLiberationHead(false), family, false);
  const bool sameBold = systemHasSame(bundledLiberationHead(true), family, true);
  QString loaded = family;
  if (!sameRegular || !sameBold) openFontBundle();
  if (!sameRegular) loaded = loadFamily(regular, QStringLiteral("Sans Serif"));
  if (!sameBold) loadFamily(bold, loaded);
  return loaded;
}

}  // namespace

bool openFontBundle()
{
  static const bool opened = [] {
    const QString path = findDataFile(dataFolders(), QStringLiteral("canvora-fonts.rcc"));
    return !path.isEmpty() && QResource::registerResource(path);
  }();
  return opened;
}

QByteArray bundledLiberationHead(bool bold)
{
  // Kept here, so that telling the faces apart needs no byte of the bundle.
  static constexpr char regular[] =
      "0001000000021999bd4eb08c5f0f3cf5001f080000000000c840f99a00000000dd7b2e16fba6fd930a6a07d700000008000200010000";
  static constexpr char boldFace[] =
      "0001000000021999f905183f5f0f3cf5001f080000000000c849682600000000dd7b292bfc25fcfd0a6f084400010008000200010000";
  return QByteArray::fromHex(bold ? boldFace : regular);
}

namespace {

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
QFont TableFonts::standing() const { return face(plainFamily, 9); }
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
