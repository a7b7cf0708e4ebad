// Typing into the bid box as a player does: a click into the box, then real key events to
// whatever widget has the focus. Play may have put the focus on another control (Bid in an
// open auction); the window must not take it back while the player types.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "rules/Bidding.h"
#include "support/GameFixture.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

// Ambrell's paintings, one of each kind that lets Doris name an amount.
constexpr int HiddenCard = 3, FixedCard = 5, OnceAroundCard = 7, OpenCard = 10;

// Puts a lot up with every computer limit at 0, so the bidding waits for Doris at once,
// with the focus wherever play gives it.
void offerLot(gui::MainWindow& window, int card, int seller)
{
  Game& g = window.game();
  fixture::putLotUp(g, card, seller);
  openBidding(g);
  window.syncFromModel();
}

QWidget* focused() { return QApplication::focusWidget(); }

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  ASSERT_NE(focused(), nullptr);
  QTest::keyClick(focused(), key, modifiers);
}

}  // namespace

TEST(Typing, TheBidBoxKeepsEveryKeyInEachAuctionKind)
{
  struct Case {
    const char* name;
    int card, seller;
  };
  const Case cases[] = {
      {"hidden", HiddenCard, 1},
      {"once around", OnceAroundCard, 1},
      {"open", OpenCard, 1},
      {"Doris sets a fixed price", FixedCard, HumanSeat},
  };
  for (const Case& c : cases) {
    auto window = openWindow();
    offerLot(*window, c.card, c.seller);
    Game& g = window->game();
    ASSERT_TRUE(g.board.BidBox.enabled) << c.name;
    auto* box = qobject_cast<QLineEdit*>(widget(*window, "BidBox"));
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
    ASSERT_EQ(focused(), box) << c.name;

    press(Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(focused(), QStringLiteral("12"));
    EXPECT_EQ(box->text(), QStringLiteral("12")) << c.name;
    EXPECT_EQ(g.board.BidBox.caption, "12") << c.name;
    EXPECT_EQ(focused(), box) << c.name;

    press(Qt::Key_Up);
    press(Qt::Key_Up);
    EXPECT_EQ(g.board.BidBox.caption, "14") << c.name;
    EXPECT_EQ(box->text(), QStringLiteral("14")) << c.name;

    press(Qt::Key_End);
    press(Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("1")) << c.name;
    EXPECT_EQ(g.board.BidBox.caption, "1") << c.name;
    EXPECT_EQ(focused(), box) << c.name;
    EXPECT_EQ(mismatches(*window), QStringList()) << c.name;
  }
}

TEST(Typing, TheCursorStaysWhereThePlayerPutIt)
{
  auto window = openWindow();
  offerLot(*window, OpenCard, 1);
  auto* box = qobject_cast<QLineEdit*>(widget(*window, "BidBox"));
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
  press(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focused(), QStringLiteral("19"));
  press(Qt::Key_Left);
  QTest::keyClicks(focused(), QStringLiteral("x2"));  // the letter is filtered out
  EXPECT_EQ(box->text(), QStringLiteral("129"));
  EXPECT_EQ(box->cursorPosition(), 2);
}

TEST(Typing, PlayStillMovesTheFocusWhenItMovesOn)
{
  auto window = openWindow();
  offerLot(*window, OpenCard, 1);
  EXPECT_EQ(focused(), widget(*window, "BidButton"));
  auto* box = qobject_cast<QLineEdit*>(widget(*window, "BidBox"));
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
  press(Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focused(), QStringLiteral("5"));
  click(*window, "BidButton");
  // Bid moves play on: Confirm takes the focus, so Enter confirms.
  EXPECT_EQ(focused(), widget(*window, "BW_confirm"));
  EXPECT_EQ(mismatches(*window), QStringList());
}
