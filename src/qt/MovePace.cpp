/*
 * Gives each pace its frame time, menu text, English name and settings key, and reads or writes
 * the chosen pace in an INI settings file. Key and MenuText are indexed by the enum's integer
 * value, so their order must follow the enum's declaration. An empty settings path means nothing
 * is read or written.
 */
#include "qt/MovePace.h"

#include <QCoreApplication>
#include <QSettings>

namespace canvora::gui {
namespace {

// The words stored in the settings file; renaming one makes a kept pace read back as Normal.
constexpr std::array<const char*, 4> Key = {"instant", "fast", "normal", "slow"};
// Marked here, translated where they are shown; untranslated, they name the menu's items.
constexpr std::array<const char*, 4> MenuText = {
    QT_TRANSLATE_NOOP("MovePace", "&Instant"), QT_TRANSLATE_NOOP("MovePace", "&Fast"),
    QT_TRANSLATE_NOOP("MovePace", "&Normal"), QT_TRANSLATE_NOOP("MovePace", "&Slow")};
const QString SettingName = QStringLiteral("play/pace");

}  // namespace

int frameMilliseconds(MovePace pace)
{
  switch (pace) {
    case MovePace::Instant: return 0;
    case MovePace::Fast: return 300;
    case MovePace::Normal: return 800;
    case MovePace::Slow: return 1600;
  }
  // Reached only by a value outside the four enumerators.
  return 0;
}

QString paceMenuText(MovePace pace)
{
  return QCoreApplication::translate("MovePace", MenuText[static_cast<int>(pace)]);
}

QString paceName(MovePace pace)
{
  // Uses the untranslated text, so "&Fast" gives "Fast" in every language.
  return QString::fromLatin1(MenuText[static_cast<int>(pace)]).remove(QLatin1Char('&'));
}

MovePace rememberedPace(const QString& settingsFile)
{
  if (settingsFile.isEmpty()) return MovePace::Normal;
  const QString kept = QSettings(settingsFile, QSettings::IniFormat).value(SettingName).toString();
  // A missing or unknown value matches no key and falls through to Normal.
  for (const MovePace pace : AllMovePaces)
    if (kept == QLatin1String(Key[static_cast<int>(pace)])) return pace;
  return MovePace::Normal;
}

void rememberPace(const QString& settingsFile, MovePace pace)
{
  if (settingsFile.isEmpty()) return;
  QSettings settings(settingsFile, QSettings::IniFormat);
  settings.setValue(SettingName, QLatin1String(Key[static_cast<int>(pace)]));
}

}  // namespace canvora::gui
