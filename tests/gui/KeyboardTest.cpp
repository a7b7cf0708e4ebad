// Playing without a mouse: every action by key events sent to whatever has the focus.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "qt/KeyboardPlay.h"
#include "rules/DoubleAuction.h"
#include "rules/DrawBoard.h"
#include "rules/SeatDisplays.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

QWidget* focused() { return QApplication::focusWidget(); }

QString focusedName() { return focused() ? focused()->objectName() : QStringLiteral("(nothing)"); }

// A key to whatever has the focus; to the window when nothing has it yet.
void press(gui::MainWindow& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
  // A closed message box hands the keyboard back to the table, as a desktop does.
  if (QApplication::activeWindow() != &window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  QTest::keyClick(focused() ? focused() : static_cast<QWidget*>(&window), static_cast<Qt::Key>(key), modifiers);
}

// Tab until the control has the focus; false if a whole round of the table did not reach it.
bool tabTo(gui::MainWindow& window, const std::string& name)
{
  const QWidget* wanted = window.widgetFor(name);
  for (int i = 0; i < 40 && focused() != wanted; ++i) press(window, Qt::Key_Tab);
  return focused() == wanted;
}

// Tab into the hand, then the arrows to card k of it: along the top row to its column,
// and down for an even slot.
bool arrowToCard(gui::MainWindow& window, int k)
{
  for (int i = 0; i < 40 && !qobject_cast<gui::HandCardView*>(focused()); ++i) press(window, Qt::Key_Tab);
  if (!qobject_cast<gui::HandCardView*>(focused())) return false;
  press(window, Qt::Key_Home);
  for (int i = 1; i < (k + 1) / 2; ++i) press(window, Qt::Key_Right);
  if (k % 2 == 0) press(window, Qt::Key_Down);
  return focused() == window.widgetFor("myHand(" + std::to_string(k) + ")");
}

// Answers every message box with Enter, its default button (Yes or OK), while it lives.
class EnterOnEveryBox {
public:
  EnterOnEveryBox()
  {
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      ++answered;
      // To the box itself: the dialog presses its default button.
      QTest::keyClick(box, Qt::Key_Return);
    });
    poll_.start(5);
  }
  int answered = 0;

private:
  QTimer poll_;
};

// The k-th smallest card Doris holds, as hand image k shows it; 0 past the end.
int handCard(const Game& g, int k)
{
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && --k == 0) return n;
  return 0;
}

// One decision of a simple player, carried out by keys only.
void playOneStepByKeys(gui::MainWindow& window, int step)
{
  Game& g = window.game();
  const Board& b = g.board;
  switch (g.GameState) {
    case State::HumanPicks: {
      // A single if there is one, so a double is offered only when nothing else is left.
      int k = 1;
      while (handCard(g, k + 1) && isDoubleCard(handCard(g, k))) ++k;
      ASSERT_TRUE(arrowToCard(window, k)) << focusedName().toStdString();
      press(window, step % 2 ? Qt::Key_Return : Qt::Key_Space);
      return;
    }
    case State::HumanPicksSecond:
    case State::HumanMayComplete:
      ASSERT_TRUE(tabTo(window, "NoSecondCard"));
      press(window, Qt::Key_Space);
      return;
    case State::HumanSetsPrice:
      ASSERT_TRUE(tabTo(window, "BidBox"));
      press(window, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(focused(), QStringLiteral("12"));
      ASSERT_TRUE(tabTo(window, "BW_confirm"));
      press(window, Qt::Key_Return);
      return;
    case State::AwaitingBid:
      if (b.BidButton.caption == "Cancel" || b.AW_pass.caption == "Cancel" || !b.AW_pass.enabled) {
        ASSERT_TRUE(tabTo(window, "BW_confirm"));
        press(window, Qt::Key_Return);
      } else if (step % 3 == 0 && b.BidBox.enabled && b.BidButton.enabled) {
        // The lowest amount the controls take, typed, raised by a step button, then Enter.
        ASSERT_TRUE(tabTo(window, "BidBox"));
        press(window, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(focused(), QString::number(g.MinBid));
        ASSERT_TRUE(tabTo(window, "bidUP"));
        press(window, Qt::Key_Space);
        ASSERT_TRUE(tabTo(window, "BidBox"));
        press(window, Qt::Key_Return);
      } else if (step % 3 == 1 && b.BidButton.enabled && !b.BidBox.enabled) {
        ASSERT_TRUE(tabTo(window, "BidButton"));
        press(window, Qt::Key_Space);
      } else {
        ASSERT_TRUE(tabTo(window, "AW_pass"));
        press(window, Qt::Key_Space);
      }
      return;
    default:
      ASSERT_TRUE(tabTo(window, "BW_confirm")) << g.GameState;
      press(window, Qt::Key_Return);
      return;
  }
}

}  // namespace

TEST(Keyboard, TabGoesRoundTheTableInTheOrderItSits)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  const int held = cardsInHand(window->game(), HumanSeat);
  ASSERT_GT(held, 0);
  QStringList expected;
  for (int k = 1; k <= held; ++k) expected << QStringLiteral("myHand(%1)").arg(k);
  expected << QStringLiteral("BidBox") << QStringLiteral("BidUPUP") << QStringLiteral("BidDOWNDOWN")
           << QStringLiteral("bidUP") << QStringLiteral("bidDOWN") << QStringLiteral("BidButton")
           << QStringLiteral("AW_pass") << QStringLiteral("myHand(1)");
  ASSERT_TRUE(arrowToCard(*window, 1));
  QStringList visited{focusedName()};
  for (int i = 1; i < expected.size(); ++i) {
    press(*window, Qt::Key_Tab);
    visited << focusedName();
  }
  EXPECT_EQ(visited, expected);
  // Shift+Tab goes back the same way.
  press(*window, Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focusedName(), QStringLiteral("AW_pass"));
}

TEST(Keyboard, ArrowsWalkTheHandAsItLiesOnTheScreen)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  // Nine cards: slots 1, 3, 5, 7 and 9 in the top row, 2, 4, 6 and 8 below them.
  ASSERT_EQ(cardsInHand(g, HumanSeat), 9);
  ASSERT_TRUE(arrowToCard(*window, 1));
  const struct {
    Qt::Key key;
    int slot;
  } steps[] = {
      {Qt::Key_Left, 1},
      {Qt::Key_Up, 1},
      {Qt::Key_Right, 3},
      {Qt::Key_Down, 4},
      {Qt::Key_Right, 6},
      {Qt::Key_Up, 5},
      {Qt::Key_End, 9},
      {Qt::Key_Right, 9},
      {Qt::Key_Up, 9},
      // Down from the last card goes to the nearest below; the bottom row ends short, so
      // Right from its last card goes on to the top row's last.
      {Qt::Key_Down, 8},
      {Qt::Key_Right, 9},
      {Qt::Key_Home, 1},
      {Qt::Key_Down, 2},
      {Qt::Key_Down, 2},
      {Qt::Key_Left, 2},
      {Qt::Key_Right, 4},
      {Qt::Key_Left, 2},
  };
  for (const auto& s : steps) {
    press(*window, s.key);
    EXPECT_EQ(focusedName(), QStringLiteral("myHand(%1)").arg(s.slot)) << s.key;
  }

  // A slot not shown is stepped over, across and between the rows alike.
  g.table.handSlotShown[4] = false;
  g.table.handSlotShown[5] = false;
  drawBoard(g);
  window->syncFromModel();
  ASSERT_TRUE(arrowToCard(*window, 3));
  const struct {
    Qt::Key key;
    int slot;
  } around[] = {{Qt::Key_Right, 7}, {Qt::Key_Down, 8},  {Qt::Key_Left, 6}, {Qt::Key_Left, 2},
                {Qt::Key_Right, 6}, {Qt::Key_Right, 8}, {Qt::Key_Up, 7},   {Qt::Key_Left, 3}};
  for (const auto& s : around) {
    press(*window, s.key);
    EXPECT_EQ(focusedName(), QStringLiteral("myHand(%1)").arg(s.slot)) << s.key;
  }
}

TEST(Keyboard, EnterOrSpaceOnACardOffersItAndPicksADoublesSecond)
{
  for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
    auto window = openWindow();
    startNewGame(*window);
    Game& g = window->game();
    // Doris holds a double and a single of its artist, so the double waits for its second.
    int dbl = 1;
    while (!isDoubleCard(dbl)) ++dbl;
    int single = dbl + 1;
    while (artist(single) != artist(dbl) || isDoubleCard(single)) ++single;
    g.CardLoc[dbl] = g.CardLoc[single] = HumanSeat;
    updateSeatDisplays(g);
    window->syncFromModel();
    int k = 1;
    while (handCard(g, k) != dbl) ++k;
    ASSERT_TRUE(arrowToCard(*window, k));
    press(*window, key);
    ASSERT_EQ(g.GameState, State::HumanPicksSecond) << key;
    // The double left the hand: find its partner's slot now and offer it the same way.
    k = 1;
    while (handCard(g, k) != single) ++k;
    ASSERT_TRUE(arrowToCard(*window, k));
    press(*window, key);
    EXPECT_EQ(g.SecondCard, single) << key;
    EXPECT_NE(g.CardLoc[single], HumanSeat) << key;
    EXPECT_EQ(mismatches(*window), QStringList()) << key;
  }
}

// A lone double Doris cannot complete comes to her with No Second Card focused, the panel's
// line saying why within its width: one key declines it.
TEST(Keyboard, OneKeyDeclinesALoneDoubleDorisCannotComplete)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  // Clemens offers a double alone; Doris's singles of its artist go to Axel's hand.
  int dbl = 1;
  while (!isDoubleCard(dbl) || g.CardLoc[dbl] == HumanSeat) ++dbl;
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && artist(n) == artist(dbl) && !isDoubleCard(n)) g.CardLoc[n] = 1;
  g.CardLoc[dbl] = 3;
  g.AucCard = static_cast<Int>(dbl);
  g.SecondCard = 0;
  g.table.sellerMarked = {};
  g.CurSeller = 3;
  NeedASecondCard(g);
  updateSeatDisplays(g);
  drawBoard(g);
  window->syncFromModel();
  ASSERT_EQ(g.GameState, State::HumanMayComplete);
  EXPECT_EQ(focusedName(), QStringLiteral("NoSecondCard"));
  auto* high = qobject_cast<QLabel*>(window->widgetFor("AW_High"));
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->text(), QStringLiteral("No single ") + QString::fromStdString(std::string(ArtistName[artist(dbl)])));
  EXPECT_LE(high->fontMetrics().horizontalAdvance(high->text()), high->contentsRect().width());
  press(*window, Qt::Key_Space);
  EXPECT_NE(g.GameState, State::HumanMayComplete);
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Keyboard, EnterInTheBidBoxBidsOnlyWhileBidIsEnabled)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  Game& g = window->game();
  ASSERT_TRUE(tabTo(*window, "BidBox"));
  press(*window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focused(), QStringLiteral("7"));
  press(*window, Qt::Key_Return);
  EXPECT_EQ(g.board.BidButton.caption, "Cancel");
  EXPECT_EQ(g.board.BidBox.caption, "7");
  // Bid moved the focus on to Confirm, as play does after a bid.
  EXPECT_EQ(focused(), window->widgetFor("BW_confirm"));

  // The same key with Bid disabled does nothing.
  g.table.bidOpen = false;
  g.table.bidBoxOpen = true;
  drawBoard(g);
  window->syncFromModel();
  auto* box = window->widgetFor("BidBox");
  box->setFocus();
  const std::string before = g.board.BidButton.caption;
  press(*window, Qt::Key_Return);
  EXPECT_EQ(g.board.BidButton.caption, before);
}

TEST(Keyboard, StepButtonsSayWhatTheyDoAndAnswerSpaceAndEnter)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  Game& g = window->game();
  const struct {
    const char* control;
    const char* tooltip;
    Qt::Key key;
    const char* after;
  } cases[] = {
      {"BidUPUP", "Raise the bid by 10", Qt::Key_Space, "10"},
      {"bidUP", "Raise the bid by 1", Qt::Key_Return, "11"},
      {"bidDOWN", "Lower the bid by 1", Qt::Key_Space, "10"},
      {"BidDOWNDOWN", "Lower the bid by 10", Qt::Key_Return, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(window->widgetFor(c.control)->toolTip(), QString::fromUtf8(c.tooltip));
    ASSERT_TRUE(tabTo(*window, c.control));
    press(*window, c.key);
    EXPECT_EQ(g.board.BidBox.caption, c.after) << c.control;
  }
}

TEST(Keyboard, TheFocusedCardAndButtonCarryAVisibleMark)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  for (const char* name : {"myHand(1)", "bidUP", "BidButton"}) {
    QWidget* w = window->widgetFor(name);
    const QImage plain = w->grab().toImage();
    ASSERT_TRUE(tabTo(*window, name));
    const QImage marked = w->grab().toImage();
    // The mark's yellow ring lies one pixel inside the edge (two device pixels at twice the
    // density).
    EXPECT_NE(plain, marked) << name;
    const qreal density = marked.devicePixelRatio();
    EXPECT_EQ(marked.pixelColor(QPointF(1.5 * density, w->height() / 2 * density).toPoint()), QColor(0xFF, 0xE0, 0x00))
        << name;
    EXPECT_EQ(marked.pixelColor(0, w->height() / 2), QColor(Qt::black)) << name;
  }
}

TEST(Keyboard, WholeGamesPlayedByKeysAlone)
{
  for (const std::uint64_t seed : {DorisSellsFirst, std::uint64_t{5}, std::uint64_t{11}}) {
    auto window = openWindow(seed);
    EnterOnEveryBox boxes;
    press(*window, Qt::Key_F5);
    Game& g = window->game();
    ASSERT_EQ(g.Round, 1) << seed;
    int steps = 0;
    for (; g.GameState != State::GameOver && steps < 800; ++steps) {
      playOneStepByKeys(*window, steps);
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(g.GameState, State::GameOver) << "seed " << seed << " after " << steps << " steps";
    EXPECT_EQ(g.Round, 4) << seed;
    EXPECT_EQ(mismatches(*window), QStringList()) << seed;
  }
}

namespace {

// Gives Doris a card of `kind` from the deck, and returns its slot in her hand.
int giveDoris(gui::MainWindow& window, AuctionKind kind)
{
  Game& g = window.game();
  int card = 1;
  while (card <= CardCount && (g.CardLoc[card] != Loc::Deck || auctionKindOf(card) != kind)) ++card;
  if (card > CardCount) return 0;
  g.CardLoc[card] = HumanSeat;
  updateSeatDisplays(g);
  window.syncFromModel();
  int k = 1;
  while (handCard(g, k) != card) ++k;
  return k;
}

// Doris offers a fixed-price painting by keys and is asked to name its price.
bool offerFixedPrice(gui::MainWindow& window)
{
  const int k = giveDoris(window, AuctionKind::FixedPrice);
  if (k == 0 || !arrowToCard(window, k)) return false;
  press(window, Qt::Key_Return);
  return window.game().GameState == State::HumanSetsPrice;
}

void typeIntoBidBox(gui::MainWindow& window, const QString& amount)
{
  ASSERT_TRUE(tabTo(window, "BidBox"));
  press(window, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(focused(), amount);
}

// Gives the keyboard back to the table once a box has closed, as a desktop does.
void backToTheTable(gui::MainWindow& window)
{
  if (QApplication::activeWindow() == &window) return;
  window.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

}  // namespace

TEST(Keyboard, YesToEndingTheRoundLeavesTheFocusOnTheNextRoundButton)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  ASSERT_EQ(g.GameState, State::HumanPicks);
  // Four paintings of the artist of Doris's first card are sold: offering it ends the round.
  const int a = artist(handCard(g, 1));
  int sold = 0;
  for (int n = 1; n <= CardCount && sold < 4; ++n)
    if (artist(n) == a && g.CardLoc[n] == Loc::Deck) {
      g.CardLoc[n] = Loc::boughtBy(1);
      ++sold;
    }
  ASSERT_EQ(sold, 4);
  updateSeatDisplays(g);
  window->syncFromModel();
  ASSERT_TRUE(arrowToCard(*window, 1));
  {
    EnterOnEveryBox boxes;
    press(*window, Qt::Key_Return);
    EXPECT_EQ(boxes.answered, 1);
  }
  ASSERT_EQ(g.GameState, State::RoundValued);
  ASSERT_EQ(g.board.focus, "BW_confirm");
  backToTheTable(*window);
  QTest::qWait(20);
  EXPECT_EQ(focusedName(), QStringLiteral("BW_confirm"));
  EXPECT_EQ(qobject_cast<QPushButton*>(focused()) ? qobject_cast<QPushButton*>(focused())->text() : QString(),
            QStringLiteral("Round 2"));
  // And Enter goes on to the next round from there.
  press(*window, Qt::Key_Return);
  EXPECT_EQ(g.Round, 2);
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Keyboard, EnterInTheBidBoxConfirmsTheFixedPriceBeingNamed)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  ASSERT_TRUE(offerFixedPrice(*window));
  ASSERT_TRUE(window->widgetFor("BW_confirm")->isEnabled());

  // More than Doris has: refused with a box. The Enter that closes it is pressed on the box;
  // its release comes back to the bid box and must not confirm again.
  typeIntoBidBox(*window, QStringLiteral("150"));
  ShownBox shown;
  int boxes = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    ++boxes;
    shown.shown = true;
    shown.text = box->text();
    QTest::keyPress(box, Qt::Key_Return);
  });
  poll.start(5);
  press(*window, Qt::Key_Return);
  EXPECT_EQ(boxes, 1);
  EXPECT_TRUE(shown.text.contains(QStringLiteral("afford"))) << shown.text.toStdString();
  backToTheTable(*window);
  QTest::keyRelease(focused(), Qt::Key_Return);
  QTest::qWait(50);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(g.GameState, State::HumanSetsPrice);

  // A price she can pay: Enter confirms it, as Confirm Price would.
  typeIntoBidBox(*window, QStringLiteral("12"));
  press(*window, Qt::Key_Return);
  QTest::qWait(50);
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(g.GameState, State::FixedPriceBought);
  EXPECT_NE(g.board.History.caption.find("12"), std::string::npos) << g.board.History.caption;
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Keyboard, AltKeysPressBidPassAndConfirmFromAnywhereOnTheTable)
{
  const struct {
    const char* button;
    const char* keys;
  } tips[] = {{"BidButton", "Alt+B"}, {"AW_pass", "Alt+P"}, {"BW_confirm", "Alt+C"}};
  for (const char* from : {"BidBox", "myHand(1)"}) {
    SCOPED_TRACE(from);
    const auto focusOn = [from](gui::MainWindow& window) {
      return std::string(from) == "BidBox" ? tabTo(window, from) : arrowToCard(window, 1);
    };
    {
      auto window = openWindow();
      startNewGame(*window);
      openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
      Game& g = window->game();
      for (const auto& t : tips)
        EXPECT_TRUE(window->widgetFor(t.button)->toolTip().contains(QLatin1String(t.keys))) << t.button;
      typeIntoBidBox(*window, QStringLiteral("7"));
      ASSERT_TRUE(focusOn(*window));
      // Confirm is greyed until Doris bids or passes: its key does nothing yet.
      ASSERT_FALSE(window->widgetFor("BW_confirm")->isEnabled());
      press(*window, Qt::Key_C, Qt::AltModifier);
      EXPECT_EQ(g.GameState, State::AwaitingBid);
      EXPECT_EQ(g.board.BidBox.caption, "7");
      press(*window, Qt::Key_B, Qt::AltModifier);
      EXPECT_EQ(g.board.BidButton.caption, "Cancel");
      EXPECT_EQ(g.board.BidBox.caption, "7");
      EXPECT_EQ(mismatches(*window), QStringList());
    }
    {
      auto window = openWindow();
      startNewGame(*window);
      openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
      Game& g = window->game();
      ASSERT_TRUE(focusOn(*window));
      // Pass out of sight and Bid greyed out: their keys do nothing.
      window->widgetFor("AW_pass")->hide();
      press(*window, Qt::Key_P, Qt::AltModifier);
      EXPECT_EQ(g.board.AW_pass.caption, "Pass");
      window->widgetFor("AW_pass")->show();
      g.table.bidOpen = false;
      drawBoard(g);
      window->syncFromModel();
      const std::string box = g.board.BidBox.caption;
      press(*window, Qt::Key_B, Qt::AltModifier);
      EXPECT_EQ(g.board.BidButton.caption, "Bid");
      EXPECT_EQ(g.board.BidBox.caption, box);
      press(*window, Qt::Key_P, Qt::AltModifier);
      EXPECT_EQ(g.board.AW_pass.caption, "Cancel");
    }
    {
      auto window = openWindow();
      startNewGame(*window);
      Game& g = window->game();
      ASSERT_TRUE(offerFixedPrice(*window));
      typeIntoBidBox(*window, QStringLiteral("12"));
      ASSERT_TRUE(focusOn(*window));
      press(*window, Qt::Key_C, Qt::AltModifier);
      EXPECT_EQ(g.GameState, State::FixedPriceBought);
    }
  }
}
