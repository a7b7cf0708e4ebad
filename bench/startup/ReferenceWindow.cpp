// The yardstick of the start-up benchmark: the game's window with the same widgets but no
// game, no bundled fonts and no pictures. What the game takes beyond this is its own.

#include <QApplication>

#include "ReferenceTable.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QMainWindow window;
  canvora::bench::buildReferenceWindow(window, canvora::initialBoard());
  window.show();
  return app.exec();
}
