// The table's keys act from wherever the focus is, the bid box included, without typing into
// it; and once a message box closes they act at once, with no click on the table first. The
// second is also run under Xvfb with no window manager (gui.TableKeysWithoutAWindowManager),
// where nobody but the game hands the keyboard back.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "GuiSupport.h"
#include "UrlRecorder.h"
#include "model/Catalogue.h"
#include "qt/AuctionLogWindow.h"
#include "rules/SeatDisplays.h"

namespace canvora::guitest {
namespace {

QWidget* focused() { return QApplication::focusWidget(); }

// A key to whatever has the focus, as the keyboard sends it; nothing is activated first.
void pressOnFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  ASSERT_NE(focused(), nullptr);
  QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
}

bool logShown(gui::MainWindow& window)
{
  const auto* log = window.findChild<gui::AuctionLogWindow*>(QStringLiteral("auctionLogWindow"));
  return log && log->isVisible();
}

// Answers the next message box with Enter on the box, records its text, and counts it.
struct EnterOnNextBox {
  EnterOnNextBox()
  {
    QObject::connect(&poll, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || !text.isEmpty()) return;
      text = box->text();
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll.start(5);
  }
  QTimer poll;
  QString text;
};

// The window is the active one and a control of the table has the focus, without the test
// activating anything.
bool keyboardBackOnTheTable(gui::MainWindow& window)
{
  const bool back = QTest::qWaitFor(
      [&] { return QApplication::activeWindow() == &window && window.table()->isAncestorOf(focused()); }, 3000);
  return back;
}

TEST(TableKeys, ActFromTheBidBoxAndNeverTypeIntoIt)
{
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  QWidget* box = window->widgetFor("BidBox");
  const struct {
    Qt::Key key;
    std::function<bool()> acted;
  } keys[] = {
      {Qt::Key_L, [&] { return logShown(*window); }},
      {Qt::Key_F1, [&] { return recorder.opened.size() == 1; }},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key).toString().toStdString());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::mouseClick(box, Qt::LeftButton);
    ASSERT_EQ(focused(), box);
    pressOnFocus(k.key);
    EXPECT_TRUE(k.acted());
    EXPECT_EQ(qobject_cast<QLineEdit*>(box)->text(), QStringLiteral("0"));
    EXPECT_EQ(window->game().board.BidBox.caption, "0");
  }
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  // F5 and the desktop's Ctrl+N ask before they drop the game; No leaves the box as it was.
  for (const QKeyCombination keys : {QKeyCombination(Qt::Key_F5), Qt::CTRL | Qt::Key_N}) {
    SCOPED_TRACE(QKeySequence(keys).toString().toStdString());
    // After the first box the keyboard comes back to the table by itself, on a bare X
    // server only once the box is gone from it.
    window->activateWindow();
    ASSERT_TRUE(keyboardBackOnTheTable(*window));
    QTest::mouseClick(box, Qt::LeftButton);
    ShownBox asked;
    answerNextBox(QMessageBox::No, asked);
    pressOnFocus(keys.key(), keys.keyboardModifiers());
    EXPECT_TRUE(asked.text.contains(QStringLiteral("new one"))) << asked.text.toStdString();
    EXPECT_EQ(window->game().board.BidBox.caption, "0");
    EXPECT_EQ(window->game().GameState, State::AwaitingBid);
  }
  // Ctrl+Q leaves as Game > Exit does.
  window->activateWindow();
  ASSERT_TRUE(keyboardBackOnTheTable(*window));
  QTest::mouseClick(box, Qt::LeftButton);
  pressOnFocus(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 3000));
  EXPECT_TRUE(window->game().exitRequested);
  EXPECT_EQ(window->game().board.BidBox.caption, "0");
}

TEST(TableKeys, ActAtOnceAfterAMessageBoxCloses)
{
  {
    SCOPED_TRACE("a bid above the ceiling");
    auto window = openWindow();
    startNewGame(*window);
    openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
    ASSERT_EQ(focused(), window->widgetFor("BidBox"));
    pressOnFocus(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), QStringLiteral("99"));
    EnterOnNextBox answer;
    pressOnFocus(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(answer.text, QStringLiteral("Cannot bid above 30"));
    ASSERT_TRUE(keyboardBackOnTheTable(*window));
    pressOnFocus(Qt::Key_B, Qt::AltModifier);
    pressOnFocus(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(window->game().GameState, State::Settled);
  }
  {
    SCOPED_TRACE("the end of the round");
    auto window = openWindow();
    startNewGame(*window);
    Game& g = window->game();
    // Four paintings of the artist of Doris's first card are sold: offering it ends the round.
    int first = 1;
    while (g.CardLoc[first] != HumanSeat) ++first;
    for (int n = 1, sold = 0; n <= CardCount && sold < 4; ++n)
      if (artist(n) == artist(first) && g.CardLoc[n] == Loc::Deck) {
        g.CardLoc[n] = Loc::boughtBy(1);
        ++sold;
      }
    updateSeatDisplays(g);
    window->syncFromModel();
    EnterOnNextBox answer;
    doubleClick(*window, "myHand(1)");
    ASSERT_EQ(g.GameState, State::RoundValued) << answer.text.toStdString();
    ASSERT_TRUE(keyboardBackOnTheTable(*window));
    pressOnFocus(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(g.Round, 2);
  }
  {
    SCOPED_TRACE("the New Game question");
    auto window = openWindow();
    startNewGame(*window);
    openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
    EnterOnNextBox answer;
    pressOnFocus(Qt::Key_F5);
    EXPECT_TRUE(answer.text.contains(QStringLiteral("new one")));
    ASSERT_TRUE(keyboardBackOnTheTable(*window));
    pressOnFocus(Qt::Key_L);
    EXPECT_TRUE(logShown(*window));
  }
}

}  // namespace
}  // namespace canvora::guitest
