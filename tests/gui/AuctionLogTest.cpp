// The auction log's window: opened with L beside the table, it shows each happening as a
// line, follows the newest unless the player has scrolled back, and comes back with a kept
// game in a new window.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "GuiSupport.h"
#include "players/Autopilot.h"
#include "qt/AuctionLogPlace.h"
#include "qt/AuctionLogWindow.h"
#include "qt/GameKeeper.h"
#include "rules/AuctionLogWriter.h"

namespace canvora::guitest {
namespace {

gui::AuctionLogWindow* logWindow(gui::MainWindow& window)
{
  return window.findChild<gui::AuctionLogWindow*>(QStringLiteral("auctionLogWindow"));
}

// The log as the window shows it, one text block a line.
QStringList shownLines(gui::MainWindow& window)
{
  QStringList out;
  const QTextDocument* doc = logWindow(window)->text()->document();
  if (doc->isEmpty()) return out;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) out << b.text();
  return out;
}

QStringList expectedLines(const Game& g)
{
  QStringList out;
  for (const std::string& line : logLines(g.auctionLog)) out << QString::fromStdString(line);
  return out;
}

// The newest line is wholly in view.
bool newestLineInView(const QPlainTextEdit* text)
{
  QTextCursor end(text->document());
  end.movePosition(QTextCursor::End);
  return text->viewport()->rect().contains(text->cursorRect(end));
}

// L on the table, as the player presses it; the log window opens and is read.
gui::AuctionLogWindow* pressL(gui::MainWindow& window)
{
  window.activateWindow();
  QTest::keyClick(&window, Qt::Key_L);
  gui::AuctionLogWindow* log = logWindow(window);
  if (log) {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(log));
  }
  return log;
}

bool autopilotStep(gui::MainWindow& window)
{
  bool moved = false;
  window.runAsEvent([&](Game& g) { moved = canvora::autopilotStep(g); });
  return moved;
}

// Autopilot moves until the log has a new line; false if the game ended first.
bool playUntilTheLogGrows(gui::MainWindow& window)
{
  const std::size_t before = window.game().auctionLog.size();
  while (window.game().auctionLog.size() == before)
    if (!autopilotStep(window)) return false;
  return true;
}

TEST(AuctionLogWindow, OpensWithLFromTheGameMenuAndShowsASaleAsItIsSettled)
{
  auto window = openWindow();
  startNewGame(*window);
  QAction* entry = window->findChild<QAction*>(QStringLiteral("auctionLog"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("Auction &Log"));
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_L));

  gui::AuctionLogWindow* log = pressL(*window);
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->isVisible());
  EXPECT_TRUE(log->isWindow());
  EXPECT_FALSE(log->isModal());
  EXPECT_TRUE(log->text()->isReadOnly());
  EXPECT_TRUE(log->text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
  EXPECT_EQ(log->text()->accessibleName(), QStringLiteral("Auction log"));
  EXPECT_EQ(shownLines(*window), expectedLines(window->game()));

  // Doris passes on Axel's hidden auction: the sealed bids and the sale appear at Confirm.
  openHiddenAuctionByAxel(*window, {0, 3, 9, 5}, 30);
  const int before = static_cast<int>(shownLines(*window).size());
  click(*window, "AW_pass");
  EXPECT_EQ(shownLines(*window).size(), before) << "nothing is decided before Confirm";
  click(*window, "BW_confirm");
  const QStringList lines = shownLines(*window);
  ASSERT_EQ(lines.size(), before + 5);
  EXPECT_EQ(lines.mid(before),
            (QStringList{"Axel's sealed bid: 3.", "Beatrix's sealed bid: 9.", "Clemens's sealed bid: 5.",
                         "Doris's sealed bid: 0.", "Sold to Beatrix for 9."}));
  EXPECT_TRUE(log->isVisible()) << "the log stays open beside the table";
}

// New lines scroll the log to the newest unless the player scrolled back; a new game starts
// it afresh.
TEST(AuctionLogWindow, FollowsTheNewestLineUnlessScrolledBack)
{
  auto window = openWindow(5);
  startNewGame(*window);
  gui::AuctionLogWindow* log = pressL(*window);
  ASSERT_NE(log, nullptr);
  QScrollBar* bar = log->text()->verticalScrollBar();
  while (bar->maximum() == 0 && autopilotStep(*window)) {}
  ASSERT_GT(bar->maximum(), 0) << "a whole game fits the window: nothing to scroll";
  EXPECT_TRUE(newestLineInView(log->text()));

  QTest::keyClick(log->text(), Qt::Key_Home, Qt::ControlModifier);
  ASSERT_EQ(bar->value(), 0);
  ASSERT_TRUE(playUntilTheLogGrows(*window));
  EXPECT_EQ(bar->value(), 0) << "scrolled back, the player keeps the place";
  EXPECT_FALSE(newestLineInView(log->text()));
  EXPECT_EQ(shownLines(*window), expectedLines(window->game()));

  QTest::keyClick(log->text(), Qt::Key_End, Qt::ControlModifier);
  ASSERT_TRUE(newestLineInView(log->text()));
  ASSERT_TRUE(playUntilTheLogGrows(*window));
  EXPECT_TRUE(newestLineInView(log->text())) << "at the newest line, the log follows";

  ShownBox asked;  // New Game in the middle of one asks first
  answerNextBox(QMessageBox::Yes, asked);
  startNewGame(*window);
  ASSERT_TRUE(asked.shown);
  EXPECT_EQ(shownLines(*window), expectedLines(window->game()));
  for (const LogEntry& e : window->game().auctionLog) EXPECT_EQ(e.round, 1);
}

// The kept game holds the log: a new window on it shows the same lines.
TEST(AuctionLogWindow, ComesBackWithTheKeptGameInANewWindow)
{
  const QString folder = gui::GameKeeper::standardFolder();
  QDir(folder).removeRecursively();
  QStringList before;
  {
    gui::MainWindow first(nullptr, true);
    first.setMovePace(gui::MovePace::Instant);
    first.game().random->seed(4);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    startNewGame(first);
    while (first.game().purchases.size() < 3) ASSERT_TRUE(autopilotStep(first));
    first.keeper().waitForWrites();
    before = expectedLines(first.game());
    ASSERT_TRUE(pressL(first));
    EXPECT_EQ(shownLines(first), before);
    first.close();
  }
  gui::MainWindow again(nullptr, true);
  again.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
  EXPECT_EQ(expectedLines(again.game()), before);
  ASSERT_TRUE(pressL(again));
  EXPECT_EQ(shownLines(again), before);
  QDir(folder).removeRecursively();
  QFile::remove(gui::GameKeeper::standardSettingsFile());
}

TEST(AuctionLogPlace, BesideTheMainWindowWhereTheScreenHasRoom)
{
  const QRect screen(0, 0, 1920, 1080), second(1920, 0, 1280, 1024);
  const QSize log(420, 480);
  const struct {
    const char* where;
    QRect available, main;
    QRect expected;
  } cases[] = {
      {"right", screen, {100, 50, 800, 700}, {900, 50, 420, 480}},
      {"left, no room on the right", screen, {1000, 50, 800, 700}, {580, 50, 420, 480}},
      {"right, raised to fit", screen, {100, 800, 800, 280}, {900, 600, 420, 480}},
      {"on a second screen", second, {1920, 0, 800, 700}, {2720, 0, 420, 480}},
      {"no room: a corner over the least of it", screen, {0, 0, 1700, 700}, {1500, 600, 420, 480}},
      {"the whole screen taken", screen, {0, 0, 1920, 1080}, {1500, 0, 420, 480}},
      {"a screen smaller than the log", QRect(0, 0, 400, 300), {0, 0, 400, 300}, {0, 0, 400, 300}},
  };
  for (const auto& c : cases) EXPECT_EQ(gui::placeBeside(c.main, log, c.available), c.expected) << c.where;
}

// Only when games are kept: the log's place and size, and whether it was open, outlive the
// window; it comes back open, and the table keeps the keyboard.
TEST(AuctionLogPlace, RememberedAndReopenedAfterARestart)
{
  const QString settings = gui::GameKeeper::standardSettingsFile();
  QFile::remove(settings);
  const QRect left(37, 41, 300, 350);
  {
    gui::MainWindow first(nullptr, true);
    first.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    gui::AuctionLogWindow* log = pressL(first);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->frameGeometry(), gui::placeBeside(first.frameGeometry(), log->frameGeometry().size(),
                                                     first.screen()->availableGeometry()));
    log->setGeometry(left);
    first.close();
  }
  {
    gui::MainWindow again(nullptr, true);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&again));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logWindow(again) && logWindow(again)->isVisible(); }));
    EXPECT_EQ(logWindow(again)->geometry(), left);
    EXPECT_EQ(QApplication::activeWindow(), &again);
    logWindow(again)->close();  // as its title bar's close button does
    EXPECT_FALSE(logWindow(again)->isVisible());
    again.close();
  }
  {
    gui::MainWindow closed(nullptr, true);
    closed.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&closed));
    QTest::qWait(20);
    EXPECT_EQ(logWindow(closed), nullptr);
    EXPECT_EQ(pressL(closed)->geometry(), left);
    closed.close();
  }
  // A window that keeps nothing opens it beside, whatever is remembered.
  auto unkept = openWindow();
  QTest::qWait(20);
  EXPECT_EQ(logWindow(*unkept), nullptr);
  EXPECT_NE(pressL(*unkept)->geometry(), left);
  QFile::remove(settings);
}

}  // namespace
}  // namespace canvora::guitest
