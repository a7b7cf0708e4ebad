// canvora-screenshots: the game's window dealt from a given seed, for checking the window
// by eye and by screen reader; the game itself always seeds from the clock.
//   canvora-screenshots --seed 7 --out build/screenshots   (tools/screenshots.sh)
// With --out it plays one game through the window's own widgets, saves pictures of the
// table on the way and quits; without, the window stays for whoever drives it, as the
// screen-reader test does.

#include <QApplication>
#include <QScreen>
#include <cstdint>
#include <iostream>
#include <string>

#include "OptionReader.h"
#include "ScreenshotTour.h"
#include "qt/Application.h"
#include "qt/Language.h"
#include "qt/MainWindow.h"

int main(int argc, char** argv)
{
  std::uint64_t seed = 0;
  std::string out;
  canvora::cli::OptionReader reader("canvora-screenshots",
                                    "The game's window dealt from a seed; with --out, one game played through its "
                                    "widgets and pictured.");
  reader.seed("--seed", "seed of every game dealt in the window", seed).required();
  reader.text("--out", "DIR",
              "save start.png, auction.png, end.png, log.png, history.png and about.png here, then quit", out);
  int maximised = 0;
  int hintPlayouts = 0;
  reader.whole("--hint-playouts", "N", "the hint's playouts per candidate move (the game's own)", 0, 100'000,
               hintPlayouts);
  reader.whole("--maximised", "0|1", "1: fill the screen's free area, as a maximised window does", 0, 1, maximised);
  if (const auto exit = canvora::cli::readOptions(reader, "canvora-screenshots", argc, argv, 1, std::cout, std::cerr))
    return *exit;

  QApplication app(argc, argv);
  canvora::gui::setUpApplication();
  // In the system's language, as the game: the tests that read it name theirs.
  canvora::gui::speakLanguageOf();
  canvora::gui::MainWindow window;
  if (hintPlayouts > 0) window.setHintPlayouts(hintPlayouts);
  window.setMovePace(canvora::gui::MovePace::Instant);
  // Placed as the game places itself: scaled to fit a screen too small for the table.
  window.placeOnScreen();
  if (maximised) {
    // Under a bare X server no window manager maximises; the free area is taken by hand.
    window.setGeometry(window.screen()->availableGeometry());
    window.showMaximized();
  } else {
    window.show();
  }
  window.game().random->seed(seed);
  if (!out.empty()) canvora::gui::startScreenshotTour(window, QString::fromStdString(out));
  return app.exec();
}
