// Playing through the real widgets: the hand, the bid box, the step buttons, Bid, Pass,
// Confirm and the message boxes.

#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "qt/MessageBoxes.h"
#include "qt/TableWidgets.h"
#include "rules/BidEntry.h"
#include "rules/DrawBoard.h"
#include "rules/SeatDisplays.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

// qobject_cast yields null if the widget named "BidBox" is not a QLineEdit, so every caller relies
// on the window building that control as a line edit.
QLineEdit* bidBox(gui::MainWindow& window) { return qobject_cast<QLineEdit*>(widget(window, "BidBox")); }

void retype(gui::MainWindow& window, const QString& keys)
{
  QLineEdit* box = bidBox(window);
  box->setFocus();
  // The old amount is selected and erased with a Backspace keystroke rather than setText, so
  // clearing goes through the same key handling as the typed digits that follow.
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Backspace);
  QTest::keyClicks(box, keys);
}

// The k-th smallest card Doris holds, as hand image k shows it.
int handCard(const Game& g, int k)
{
  // Walks card numbers upward and counts down k on each card at HumanSeat, so hand slots follow
  // ascending card number; with Doris holding 3, 7 and 12, k=2 gives 7. It returns 0 if she holds
  // fewer than k cards.
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && --k == 0) return n;
  return 0;
}

}  // namespace

TEST(Play, NewGameDealsDorisAHandToChooseFrom)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  Game& g = window->game();
  ASSERT_EQ(g.GameState, State::HumanPicks);
  // Slot names are 1-based, matching handCard's k, so slot k must show the k-th smallest card
  // Doris holds.
  for (int k = 1; k <= cardsInHand(g, HumanSeat); ++k) {
    const std::string slot = "myHand(" + std::to_string(k) + ")";
    const int card = handCard(g, k);
    EXPECT_TRUE(widget(*window, slot)->isVisible()) << slot;
    EXPECT_TRUE(widget(*window, slot)
                    ->toolTip()
                    .contains(QString::fromUtf8(ArtistName[artist(card)].data(), ArtistName[artist(card)].size())))
        << slot;
  }
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Play, DoubleClickOnAHandCardPutsItUp)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  Game& g = window->game();
  int k = 1;
  while (auctionKindOf(handCard(g, k)) == AuctionKind::Double) ++k;
  const int card = handCard(g, k);
  doubleClick(*window, "myHand(" + std::to_string(k) + ")");
  EXPECT_NE(g.CardLoc[card], HumanSeat);
  EXPECT_NE(g.GameState, State::HumanPicks);
  const auto* lot = qobject_cast<gui::PictureView*>(widget(*window, "BidPic"));
  EXPECT_TRUE(lot->isVisible());
  // The lot picture must be the face for that artist and auction kind, which shows that the chosen
  // card, and not some other card, was put up.
  EXPECT_EQ(lot->cardFace(), cardFacePicture(artist(card), auctionKindOf(card)));
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Play, ADoubleWaitsForASecondCardOrItsCancel)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  Game& g = window->game();
  // Doris is given a double, so the case does not hang on the deal.
  int dbl = 1;
  while (auctionKindOf(dbl) != AuctionKind::Double || g.CardLoc[dbl] == HumanSeat) ++dbl;
  g.CardLoc[dbl] = HumanSeat;
  // The seat displays are updated before syncFromModel so that the refreshed widgets include the
  // moved card in her hand.
  updateSeatDisplays(g);
  window->syncFromModel();
  int k = 1;
  while (handCard(g, k) != dbl) ++k;
  const std::string slot = "myHand(" + std::to_string(k) + ")";

  doubleClick(*window, slot);
  EXPECT_EQ(g.GameState, State::HumanPicksSecond);
  EXPECT_TRUE(widget(*window, "NoSecondCard")->isVisible());
  EXPECT_TRUE(widget(*window, "CanSecond")->isVisible());
  // The CanSecond control is expected to sit exactly over the double's own hand slot.
  EXPECT_EQ(widget(*window, "CanSecond")->geometry().topLeft(), widget(*window, slot)->geometry().topLeft());
  EXPECT_EQ(mismatches(*window), QStringList());

  // Clicking CanSecond backs out of the double, returning to HumanPicks and hiding the control
  // again.
  click(*window, "CanSecond");
  EXPECT_EQ(g.GameState, State::HumanPicks);
  EXPECT_FALSE(widget(*window, "CanSecond")->isVisible());
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Play, AnsweringTheEndOfRoundQuestion)
{
  // Each answer gets a fresh window and deal, because a Yes ends the round and its state would
  // carry into the next pass.
  for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    auto window = openWindow(DorisSellsFirst);
    startNewGame(*window);
    Game& g = window->game();
    // Four paintings of the first card's artist are sold already: offering it ends the round.
    const int card = handCard(g, 1);
    // Only cards outside Doris's hand are moved, so `card` and the rest of her hand stay put, and
    // the loop stops after four are moved.
    for (int n = 1, sold = 0; n <= CardCount && sold < 4; ++n)
      if (artist(n) == artist(card) && g.CardLoc[n] != HumanSeat) {
        g.CardLoc[n] = 5;
        ++sold;
      }
    ShownBox box;
    // The answer is armed before the double-click because the question is raised while that click
    // is handled.
    answerNextBox(answer, box);
    doubleClick(*window, "myHand(1)");
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.title, QStringLiteral("Canvora"));
    EXPECT_EQ(box.text, QStringLiteral("Are you sure you want to end the round?"));
    EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No) {
      EXPECT_EQ(g.GameState, State::HumanPicks);
      // With No the card stays in her hand and nothing is put up.
      EXPECT_EQ(g.CardLoc[card], HumanSeat);
    } else {
      EXPECT_EQ(g.GameState, State::RoundValued);
    }
    EXPECT_EQ(mismatches(*window), QStringList());
  }
}

TEST(Play, MessageBoxesAreModalCaptionedAndAnsweredAsAsked)
{
  auto window = openWindow();
  gui::MessageBoxes boxes(window.get());
  struct Case {
    const char* text;
    bool question;
    QMessageBox::StandardButton press;
    bool expected;
  };
  const Case cases[] = {
      {"Are you sure you want to give up your turn?", true, QMessageBox::Yes, true},
      {"Are you sure you want to end the round?", true, QMessageBox::No, false},
      {"Cannot bid below 12", false, QMessageBox::Ok, false},
  };
  for (const Case& c : cases) {
    ShownBox box;
    answerNextBox(c.press, box);
    // message returns nothing, so the comma expression supplies false, which matches the expected
    // field for the Ok-only case.
    const bool answer = c.question ? boxes.askYesNo(c.text) : (boxes.message(c.text), false);
    ASSERT_TRUE(box.shown) << c.text;
    EXPECT_EQ(box.title, QStringLiteral("Canvora"));
    EXPECT_EQ(box.text, QString::fromUtf8(c.text));
    EXPECT_EQ(box.buttons, c.question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok) << c.text;
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(answer, c.expected) << c.text;
  }
}

TEST(Play, TypingReachesTheGameWhichKeepsTheDigits)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 3, 2}, 30);
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {{"1a2", "12"}, {"-5", "5"}, {"abc", ""}, {"9876", "987"}};
  for (const auto& c : cases) {
    retype(*window, QString::fromLatin1(c.typed));
    EXPECT_EQ(bidBox(*window)->text(), QString::fromLatin1(c.kept)) << c.typed;
    // The game's BidBox caption is expected to follow the widget after every keystroke, including
    // an empty box.
    EXPECT_EQ(window->game().board.BidBox.caption, c.kept) << c.typed;
  }
  // The limit is the player's: the game may write more, as "Cannot bid above" does with
  // money above 999, and typing after it is held to the length shown.
  setBidAmount(window->game(), 1045);
  drawBoard(window->game());
  window->syncFromModel();
  EXPECT_EQ(bidBox(*window)->text(), QStringLiteral("1045"));
  QTest::keyClick(bidBox(*window), Qt::Key_End);
  QTest::keyClick(bidBox(*window), Qt::Key_7);
  // The 7 typed after the four-digit amount is refused, so the caption stays "1045".
  EXPECT_EQ(window->game().board.BidBox.caption, "1045");
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Play, StepButtonsAndArrowKeysMoveTheAmountWithinTheBounds)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 3, 2}, 45);
  // The bounds are MinBid 5 below and 45 above. Starting at 38, the steps go: BidUPUP clamps to
  // 45, bidUP stays at 45, the arrow keys give 44 and then 45, the down steps give 35, 34, 24 and
  // 14, the next BidDOWNDOWN clamps 4 up to 5, and bidDOWN stays at 5.
  window->game().MinBid = 5;
  retype(*window, QStringLiteral("38"));
  QLineEdit* box = bidBox(*window);
  const struct {
    const char* step;  // a control, or "Up" / "Down" for the arrow keys in the box
    const char* shown;
  } steps[] = {{"BidUPUP", "45"},     {"bidUP", "45"},   {"Down", "44"},        {"Up", "45"},
               {"BidDOWNDOWN", "35"}, {"bidDOWN", "34"}, {"BidDOWNDOWN", "24"}, {"BidDOWNDOWN", "14"},
               {"BidDOWNDOWN", "5"},  {"bidDOWN", "5"}};
  for (const auto& s : steps) {
    const std::string step = s.step;
    if (step == "Up" || step == "Down") {
      box->setFocus();
      QTest::keyClick(box, step == "Up" ? Qt::Key_Up : Qt::Key_Down);
    } else {
      click(*window, step);
    }
    EXPECT_EQ(box->text(), QString::fromLatin1(s.shown)) << step;
  }
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Play, BidAndPassTurnIntoCancelUntilConfirm)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 3, 2}, 30);
  Game& g = window->game();
  retype(*window, QStringLiteral("7"));

  // A pressed Bid turns into Cancel, moves focus to Confirm and locks the amount until it is
  // either cancelled or confirmed.
  click(*window, "BidButton");
  EXPECT_EQ(widget(*window, "BidButton")->property("text").toString(), QStringLiteral("Cancel"));
  EXPECT_TRUE(widget(*window, "BW_confirm")->hasFocus());
  EXPECT_FALSE(bidBox(*window)->isEnabled());
  click(*window, "BidButton");  // Cancel
  EXPECT_TRUE(bidBox(*window)->isEnabled());
  EXPECT_FALSE(widget(*window, "BW_confirm")->isEnabled());

  click(*window, "AW_pass");
  // Pass shows 0 while it waits, and its Cancel restores the amount typed before it, here 7.
  EXPECT_EQ(bidBox(*window)->text(), QStringLiteral("0"));
  EXPECT_EQ(widget(*window, "AW_pass")->property("text").toString(), QStringLiteral("Cancel"));
  click(*window, "AW_pass");  // Cancel puts the amount back
  EXPECT_EQ(bidBox(*window)->text(), QStringLiteral("7"));
  EXPECT_EQ(mismatches(*window), QStringList());

  click(*window, "BidButton");
  // Return goes to whichever widget has focus, which is Confirm after Bid, so this confirms the
  // bid of 7.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Confirm has the focus
  EXPECT_EQ(g.GameState, State::Settled);
  EXPECT_EQ(widget(*window, "BW_confirm")->property("text").toString(), QStringLiteral("OK"));
  EXPECT_EQ(mismatches(*window), QStringList());

  // After settlement Confirm reads OK, and pressing it moves play on so that seat 1 no longer
  // sells.
  click(*window, "BW_confirm");  // the next turn: Beatrix sells, or a seat after her
  EXPECT_NE(g.CurSeller, 1);
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Play, ARefusedBidShowsTheBoxAndTheNearestAmount)
{
  auto window = openWindow();
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 3, 2}, 30);
  // The refused amount of 99 is above the limit of 30 set when the auction was opened, so the
  // message box is armed before Bid is clicked.
  retype(*window, QStringLiteral("99"));
  ShownBox box;
  answerNextBox(QMessageBox::Ok, box);
  click(*window, "BidButton");
  ASSERT_TRUE(box.shown);
  EXPECT_EQ(box.text, QStringLiteral("Cannot bid above 30"));
  EXPECT_EQ(bidBox(*window)->text(), QStringLiteral("30"));
  // The box is set to the nearest allowed amount, and Bid keeps its caption because no bid was
  // placed.
  EXPECT_EQ(widget(*window, "BidButton")->property("text").toString(), QStringLiteral("Bid"));
  EXPECT_EQ(mismatches(*window), QStringList());
}
