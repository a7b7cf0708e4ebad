#pragma once
// Opening the real window, driving its widgets as a player's hand would, answering its
// message boxes, and comparing every widget with the board model.

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <ostream>

#include "qt/MainWindow.h"

// Readable failure messages for the Qt strings the tests compare.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& list, std::ostream* os)
{
  *os << '[' << list.join(QStringLiteral("; ")).toStdString() << ']';
}

namespace canvora::guitest {

// With this seed the first seller of a new game is Doris, so play waits for her at once.
constexpr std::uint64_t DorisSellsFirst = 1;

// A shown, active main window whose generator is seeded, so a new game deals alike each run.
std::unique_ptr<gui::MainWindow> openWindow(std::uint64_t seed = DorisSellsFirst);
// New Game through the menu, as a click on the menu item.
void startNewGame(gui::MainWindow& window);

QWidget* widget(gui::MainWindow& window, const std::string& controlName);
void click(gui::MainWindow& window, const std::string& controlName);
void doubleClick(gui::MainWindow& window, const std::string& controlName);

// What a message box showed, and the button the test pressed on it.
struct ShownBox {
  bool shown = false;
  QString title, text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The wait for the box ends with the record: a box that never came (a test already
  // failing) must not be answered, and recorded into a record long gone, in a later test.
  QPointer<QTimer> poll;
  ~ShownBox() { delete poll.data(); }
};
// Presses `answer` on the next modal message box as soon as it shows and records it.
// The ShownBox must outlive the box.
void answerNextBox(QMessageBox::StandardButton answer, ShownBox& record);

// Every way the widgets differ from the board model, one line each; empty when they match.
QStringList mismatches(gui::MainWindow& window);

// Plays at once until Confirm moves play on into a showing of the computers' moves of at
// least `least` frames, which is left running at `pace`.
bool confirmIntoShowing(gui::MainWindow& window, std::size_t least, gui::MovePace pace = gui::MovePace::Slow);

// Axel has put a hidden-auction painting up and the bidding waits for Doris, with the
// computer seats' sealed bids in Bids, as the opening of a hidden auction leaves it.
void openHiddenAuctionByAxel(gui::MainWindow& window, std::array<Int, 4> computerBids, int maxBid);

}  // namespace canvora::guitest
