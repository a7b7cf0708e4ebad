#pragma once
// A developer's tool for checking the window by eye: plays one game through the window's
// own widgets and saves pictures of the table on the way (tools/screenshots.sh runs it).

#include <QString>

namespace canvora::gui {

class MainWindow;

// One move of a plain player in Doris's seat, made only through the widgets as a hand
// would: offer the next card, give up doubles, now and then bid, and confirm. Questions are
// answered by the game's message boxes. The step number varies the choices.
void playOneMoveAsDoris(MainWindow& window, int step);

// Once the event loop runs: saves start.png, auction.png, fixed-price.png (a computer's price
// waiting for Doris), frame-1.png to frame-3.png (the first three frames of a computer's
// once-around auction, shown one at a time), end.png, history.png and about.png in the
// folder, prints what it did, and quits the application.
void startScreenshotTour(MainWindow& window, const QString& folder);

}  // namespace canvora::gui
