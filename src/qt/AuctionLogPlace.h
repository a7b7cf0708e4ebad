#pragma once
// Where the auction log's window stands: beside the main window where the screen has room, or
// where the player last left it; and whether it was open when the game last closed, so that
// it comes back open. Window state only, kept beside the window's size in the settings.

#include <QRect>
#include <QString>

class QWidget;

namespace canvora::gui {

// The frame of a window of `log` size beside `main`, both frames, within `available`: right
// of it, else left of it, else where it covers least of it. Top edges aligned where they fit.
QRect placeBeside(const QRect& main, QSize log, const QRect& available);

// Before the log's first show: where it was last left, else beside `main`.
void placeAuctionLog(QWidget& log, const QWidget& main, const QString& settingsFile);
// As the main window closes; `log` is null when it was never opened.
void rememberAuctionLog(const QString& settingsFile, const QWidget* log);
bool auctionLogWasOpen(const QString& settingsFile);

}  // namespace canvora::gui
