// Canvora: the game's window.

#include <QApplication>

#include "qt/Application.h"
#include "qt/CommandLine.h"
#include "qt/Language.h"
#include "qt/MainWindow.h"

int main(int argc, char** argv)
{
  // A command line that is answered on its own ends the program with that answer's code, before
  // any QApplication or window is made.
  if (const auto answered = canvora::gui::answerCommandLine(argc, argv)) return *answered;
  QApplication app(argc, argv);
  canvora::gui::setUpApplication();
  canvora::gui::speakLanguageOf();
  canvora::gui::MainWindow window(nullptr, /*keepsGames=*/true);
  // The window is shown maximized only when placeOnScreen returns true; otherwise it is shown
  // without maximizing.
  if (window.placeOnScreen())
    window.showMaximized();
  else
    window.show();
  return app.exec();
}
