// The GUI tests share one application object, as the game does.

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv)
{
  // CTest sets the offscreen platform per test; a run by hand must not open windows either.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QApplication::setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
