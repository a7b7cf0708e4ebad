// The GUI tests share one application object, as the game does.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>

#include "KeeperChild.h"

int main(int argc, char** argv)
{
  // CTest sets the offscreen platform per test; a run by hand must not open windows either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A child a test kills plays in the folders the test gave it.
  const bool child = canvora::guitest::isKeeperChild();
  // The player's files of every window the tests open go to folders of the run's own, never
  // the real home.
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  if (!child) {
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("canvora"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The window speaks the system's language only where a program asks it to; the tests read
  // English whatever the machine's, and those that speak another say so.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  if (child) return canvora::guitest::runKeeperChild();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
