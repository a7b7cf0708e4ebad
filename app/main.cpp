// Canvora: the game's window.

#include <QApplication>

#include "qt/Application.h"
#include "qt/MainWindow.h"

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  canvora::gui::setUpApplication();
  canvora::gui::MainWindow window(nullptr, /*keepsGames=*/true);
  if (window.placeOnScreen())
    window.showMaximized();
  else
    window.show();
  return app.exec();
}
