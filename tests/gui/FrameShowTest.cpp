// The computers' moves shown one at a time: frames in the log's order, each with its seat and
// what it did; the log window, the screen reader and the result line never ahead of the
// frame; any input during a showing shows the rest and acts on nothing; the pace is kept.

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>

#include "GuiSupport.h"
#include "qt/Accessibility.h"
#include "qt/ActBubble.h"
#include "qt/AuctionLogWindow.h"
#include "qt/FrameShow.h"
#include "qt/GameKeeper.h"
#include "rules/AuctionLogWriter.h"
#include "rules/SavedGame.h"

namespace canvora::guitest {
namespace {

gui::ActBubble* bubble(gui::MainWindow& window) { return window.table()->findChild<gui::ActBubble*>(); }

int logLinesShown(gui::MainWindow& window)
{
  auto* log = window.findChild<gui::AuctionLogWindow*>(QStringLiteral("auctionLogWindow"));
  const QTextDocument* doc = log->text()->document();
  return doc->isEmpty() ? 0 : doc->blockCount();
}

TEST(FrameShow, ShowsEachHappeningInTheLogsOrderAndEndsOnTheBoard)
{
  auto window = openWindow();
  startNewGame(*window);
  window->findChild<QAction*>(QStringLiteral("auctionLog"))->trigger();
  auto* spoken = window->findChild<gui::SpokenTable*>();
  ASSERT_NE(spoken, nullptr);
  QSignalSpy heard(spoken, &gui::SpokenTable::happeningsAnnounced);

  struct Seen {
    int seat;
    QString words;
    int logLines;
    qsizetype heardSoFar;
  };
  std::vector<Seen> seen;
  qsizetype heardBefore = 0;
  QObject::connect(&window->frameShow(), &gui::FrameShow::frameShown, window.get(), [&](int index) {
    // Only the last showing counts: the ones skipped on the way are shorter.
    if (index == 0) {
      seen.clear();
      heardBefore = heard.size() - 1;
    }
    seen.push_back({window->game().board.act.seat, bubble(*window)->isVisible() ? bubble(*window)->text() : QString(),
                    logLinesShown(*window), heard.size() - heardBefore});
  });
  // Fast, so the test sees the whole showing run by itself.
  ASSERT_TRUE(confirmIntoShowing(*window, 3, gui::MovePace::Fast));
  const std::vector<TableFrame> frames = window->frameShow().frames();
  const AuctionLog log = window->game().auctionLog;
  const std::size_t logBefore = frames.front().logLength - 1;
  QTRY_VERIFY_WITH_TIMEOUT(!window->frameShow().showing(), 10000);

  ASSERT_EQ(seen.size(), frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const LogEntry& e = frames[i].happening;
    EXPECT_EQ(seen[i].logLines, static_cast<int>(frames[i].logLength)) << "the log window is never ahead, frame " << i;
    EXPECT_EQ(seen[i].heardSoFar, static_cast<qsizetype>(i + 1)) << "one announcement a frame";
    if (e.seat >= 1 && e.seat <= SeatCount && !actWords(e).empty()) {
      EXPECT_EQ(seen[i].seat, e.seat) << "frame " << i;
      EXPECT_EQ(seen[i].words, QString::fromStdString(actWords(e))) << "frame " << i;
      if (e.amount > 0) {
        EXPECT_TRUE(seen[i].words.contains(QString::number(e.amount))) << "frame " << i;
      }
    }
  }
  // What the screen reader heard is the log's new lines, frame by frame, nothing ahead.
  QStringList expected;
  for (std::size_t i = logBefore; i < log.size(); ++i) expected << QString::fromStdString(logLine(log[i]));
  QStringList said;
  for (qsizetype i = heardBefore; i < heard.size(); ++i) said << heard.at(i).at(0).toString();
  EXPECT_EQ(said.join(QLatin1Char(' ')), expected.join(QLatin1Char(' ')));
  // It ends on the board as play left it.
  EXPECT_TRUE(mismatches(*window).isEmpty()) << mismatches(*window).join(QStringLiteral("; ")).toStdString();
  EXPECT_FALSE(bubble(*window)->isVisible());
  EXPECT_EQ(frames.back().table, window->game().table);
  EXPECT_EQ(logLinesShown(*window), static_cast<int>(log.size()));
}

TEST(FrameShow, InputDuringAShowingShowsTheRestAndActsOnNothing)
{
  auto window = openWindow();
  startNewGame(*window);
  using Input = std::function<void(gui::MainWindow&)>;
  const std::vector<std::pair<const char*, Input>> inputs = {
      {"Alt+C",
       [](gui::MainWindow& w) {
         QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_C, Qt::AltModifier);
       }},
      {"a click on Confirm", [](gui::MainWindow& w) { click(w, "BW_confirm"); }},
      {"a double-click on the hand", [](gui::MainWindow& w) { doubleClick(w, "myHand(1)"); }},
      {"Up in the bid box", [](gui::MainWindow& w) { QTest::keyClick(w.widgetFor("BidBox"), Qt::Key_Up); }},
      {"L",
       [](gui::MainWindow& w) {
         QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_L);
       }},
  };
  for (const auto& [what, input] : inputs) {
    ASSERT_TRUE(confirmIntoShowing(*window, 2)) << what;
    ASSERT_TRUE(window->frameShow().showing()) << what;
    const GameRecord before = window->game();
    const AuctionLog logBefore = window->game().auctionLog;
    input(*window);
    EXPECT_FALSE(window->frameShow().showing()) << what;
    EXPECT_TRUE(static_cast<const GameRecord&>(window->game()) == before) << what << " acted on the game";
    EXPECT_EQ(window->game().auctionLog, logBefore) << what;
    EXPECT_TRUE(mismatches(*window).isEmpty())
        << what << ": " << mismatches(*window).join(QStringLiteral("; ")).toStdString();
    // The input was used up whole: nothing of it reaches the board afterwards.
    QTest::qWait(50);
    EXPECT_TRUE(static_cast<const GameRecord&>(window->game()) == before) << what;
  }
  auto* log = window->findChild<gui::AuctionLogWindow*>(QStringLiteral("auctionLogWindow"));
  EXPECT_TRUE(!log || !log->isVisible()) << "L during a showing opened nothing";
}

TEST(FrameShow, ThePaceIsChosenInTheMenuAndRemembered)
{
  {
    gui::MainWindow window(nullptr, true);
    EXPECT_EQ(window.frameShow().pace(), gui::MovePace::Normal) << "Normal until the player chooses";
    window.findChild<QAction*>(QStringLiteral("paceSlow"))->trigger();
    EXPECT_EQ(window.frameShow().pace(), gui::MovePace::Slow);
  }
  gui::MainWindow again(nullptr, true);
  EXPECT_EQ(again.frameShow().pace(), gui::MovePace::Slow);
  EXPECT_TRUE(again.findChild<QAction*>(QStringLiteral("paceSlow"))->isChecked());
  again.findChild<QAction*>(QStringLiteral("paceInstant"))->trigger();
  QFile::remove(gui::GameKeeper::standardSettingsFile());
}

TEST(FrameShow, AGameKilledMidShowingComesBackAtItsEnd)
{
  QFile::remove(gui::GameKeeper::standardFolder() + QStringLiteral("/game.json"));
  auto window = std::make_unique<gui::MainWindow>(nullptr, true);
  window->setMovePace(gui::MovePace::Instant);
  window->show();
  startNewGame(*window);
  ASSERT_TRUE(confirmIntoShowing(*window, 2));
  ASSERT_TRUE(window->frameShow().showing());
  window->keeper().waitForWrites();
  // What a kill now leaves on disk is the game as play left it, not the frame on the table.
  QFile kept(gui::GameKeeper::standardFolder() + QStringLiteral("/game.json"));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll().toStdString(), savedGameText(window->game()));
  window->frameShow().showRest();
  window->keeper().abandon();
}

}  // namespace
}  // namespace canvora::guitest
