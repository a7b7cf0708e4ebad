// Canvora: the game's window.

#include <QApplication>

#include "model/Version.h"
#include "qt/MainWindow.h"
#include "qt/ScreenshotTour.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Canvora"));
  QApplication::setApplicationVersion(
      QString::fromUtf8(canvora::CanvoraVersion.data(), canvora::CanvoraVersion.size()));
  QApplication::setDesktopFileName(QStringLiteral("io.github.canvora.Canvora"));
  // One style everywhere, so the table looks as laid out whatever the desktop.
  QApplication::setStyle(QStringLiteral("Fusion"));

  canvora::gui::MainWindow window;
  window.show();

  // For tools/screenshots.sh and the screen-reader test: games dealt alike every run, and
  // a seeded game played through the widgets, pictured.
  bool seeded = false;
  const auto seed = qEnvironmentVariable("CANVORA_SEED").toULongLong(&seeded);
  if (seeded) window.game().random->seed(seed);
  const QString shots = qEnvironmentVariable("CANVORA_SCREENSHOTS");
  if (!shots.isEmpty()) canvora::gui::startScreenshotTour(window, shots);
  return app.exec();
}
