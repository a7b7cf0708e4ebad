#include "qt/MovePace.h"

#include <QSettings>

namespace canvora::gui {
namespace {

constexpr std::array<const char*, 4> Key = {"instant", "fast", "normal", "slow"};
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
  return 0;
}

QString paceMenuText(MovePace pace)
{
  switch (pace) {
    case MovePace::Instant: return QStringLiteral("&Instant");
    case MovePace::Fast: return QStringLiteral("&Fast");
    case MovePace::Normal: return QStringLiteral("&Normal");
    case MovePace::Slow: return QStringLiteral("&Slow");
  }
  return {};
}

MovePace rememberedPace(const QString& settingsFile)
{
  if (settingsFile.isEmpty()) return MovePace::Normal;
  const QString kept = QSettings(settingsFile, QSettings::IniFormat).value(SettingName).toString();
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
