// What a screen reader hears, read through Qt's accessibility interface of each widget.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "qt/Accessibility.h"
#include "qt/KeyboardPlay.h"
#include "qt/RulesText.h"
#include "rules/DrawBoard.h"
#include "rules/SeatDisplays.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

// Asks Qt for the widget's accessibility interface and returns its Name text, which is what a
// screen reader speaks. When Qt has no interface for the widget it returns the marker "(no
// interface)" instead of dereferencing null, so a comparison fails with a readable value rather
// than crashing the test.
QString spokenName(QWidget* w)
{
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

// Looks the control up by its board name through the shared test helper, so cases can name
// controls such as "myHand(3)" or "a(2)".
QString spokenName(gui::MainWindow& window, const std::string& control) { return spokenName(widget(window, control)); }

// The k-th smallest card Doris holds, as hand image k shows it.
int handCard(const Game& g, int k)
{
  // Walks cards in ascending number and counts down k at each card in Doris's seat, returning the
  // card at which k reaches zero. For example, if she holds 4, 9 and 15, then handCard(g, 2)
  // passes 4 (k becomes 1) and returns 9. If k is larger than the cards held, or k is 0 or less, k
  // never reaches zero and the result is 0.
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && --k == 0) return n;
  return 0;
}

// Converts with an explicit length because a string_view need not end in a null character; the
// text is read as UTF-8.
QString said(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Same lookup as spokenName, but it reads the Description text, which holds the hints and
// explanations, not the name. It has the same "(no interface)" fallback.
QString spokenDescription(gui::MainWindow& window, const std::string& control)
{
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget(window, control));
  return face ? face->text(QAccessible::Description) : QStringLiteral("(no interface)");
}

// The table's children as a screen reader walks them.
std::vector<QAccessibleInterface*> tableChildren(gui::MainWindow& window)
{
  // Children are collected in index order, 0 up to childCount, which is the order a screen reader
  // steps through them. The table() widget having no interface gives an empty list.
  std::vector<QAccessibleInterface*> children;
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
  for (int i = 0; table && i < table->childCount(); ++i) children.push_back(table->child(i));
  return children;
}

// The names of the table's children that match, hidden ones too unless `shownOnly`.
QStringList namesInTheTable(gui::MainWindow& window, const QString& pattern, bool shownOnly = false)
{
  // The pattern is a regular expression matched anywhere in the name unless it is anchored, as
  // AnyHandCard is with "$" and the "Axel bought" query is with "^".
  const QRegularExpression wanted(pattern);
  QStringList names;
  for (QAccessibleInterface* child : tableChildren(window)) {
    // Null children are always skipped. Invisible ones are skipped only when shownOnly is set, so
    // by default the check also catches hidden controls that stay in the tree.
    if (!child || (shownOnly && child->state().invisible)) continue;
    if (wanted.match(child->text(QAccessible::Name)).hasMatch()) names << child->text(QAccessible::Name);
  }
  return names;
}

// The tail that every hand card's spoken name ends with, such as ", card 3 of 9", whatever its
// kind and artist. The tests use it to count the hand cards in the tree.
const QString AnyHandCard = QStringLiteral(", card \\d+ of \\d+$");

// Axel offers a painting at a fixed price, which Doris may buy: the state the opening of such
// a lot leaves when the seats between them declined.
void openFixedPriceByAxel(gui::MainWindow& window, int price)
{
  Game& g = window.game();
  // Takes the first fixed-price card not in Doris's hand. Any other card would do, but a card of
  // hers would vanish from her hand and change the names under test.
  int card = 1;
  while (auctionKindOf(card) != AuctionKind::FixedPrice || g.CardLoc[card] == HumanSeat) ++card;
  g.CardLoc[card] = 1;
  g.CurSeller = 1;
  g.AucCard = static_cast<Int>(card);
  // Clearing the second card and the bids, and setting the minimum and maximum bid to the same
  // price, is what makes this a fixed-price offer rather than an open bidding.
  g.SecondCard = 0;
  g.Bids = {};
  g.MinBid = g.MaxBid = static_cast<Int>(price);
  g.GameState = State::AwaitingBid;
  // The state is written directly rather than reached through play, so the panel lines, lot face,
  // buttons, status phrase and focus that a real opening would leave must all be set by hand here.
  TableFacts& t = g.table;
  t.panel.artist = {.form = PanelForm::Artist, .artist = static_cast<Int>(artist(card))};
  t.panel.kind = {.form = PanelForm::Kind, .kind = kindNumber(AuctionKind::FixedPrice)};
  t.panel.seller = {.form = PanelForm::Seller, .seat = 1};
  t.panel.high = {.form = PanelForm::Price, .amount = static_cast<Int>(price)};
  t.lotFaceCard[0] = static_cast<Int>(card);
  t.lotFaceShown[0] = true;
  t.bidEntry = {.amount = price, .typed = std::nullopt};
  // With the bid box and the step buttons closed, only Bid and Pass are usable. The fixed-price
  // test relies on this when it checks that BidBox is disabled.
  t.bidBoxOpen = t.stepButtonsOpen = false;
  t.bidOpen = t.passOpen = true;
  t.status = {Phrase{.kind = PhraseKind::Purchase}};
  t.focus = "BidButton";
  ++g.board.focusMoves;
  // The seat displays are refreshed from the moved card before the board is drawn, and the window
  // is synced last so its widgets show the drawn board.
  updateSeatDisplays(g);
  drawBoard(g);
  window.syncFromModel();
}

}  // namespace

TEST(Accessibility, EveryVisibleControlOfAStartedGameHasAName)
{
  auto window = openWindow();
  startNewGame(*window);
  QStringList unnamed;
  int visible = 0;
  forEachControl(window->game().board, [&](const std::string& name, const Control&) {
    QWidget* w = window->widgetFor(name);
    // Skips names with no widget, the window itself, the About form and any hidden control, so
    // only what a player can reach on screen is checked.
    if (!w || w == window.get() || name.starts_with("frmAbout") || !w->isVisible()) return;
    ++visible;
    if (spokenName(w).trimmed().isEmpty()) unnamed << QString::fromStdString(name);
  });
  // Requiring more than 60 visible controls stops the test passing with nothing to check, for
  // example when the game failed to start.
  EXPECT_GT(visible, 60);
  EXPECT_EQ(unnamed, QStringList());
}

TEST(Accessibility, NamesComeFromTheBoard)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  // Axel has bought two Tuvo this round; Tuvo was given 20 in round 2.
  int tuvo = 0;
  // Moves the first two Tuvo cards (artist 2) still in the deck to location 5, which the expected
  // names below read as Axel's purchases. tuvo keeps the last one moved, so the assert below fails
  // if none were found.
  for (int n = 1, bought = 0; n <= CardCount && bought < 2; ++n)
    if (artist(n) == 2 && g.CardLoc[n] == Loc::Deck) {
      g.CardLoc[n] = 5;
      ++bought;
      tuvo = n;
    }
  ASSERT_NE(tuvo, 0);
  // Sets the value shown for round 2 of artist 2. This single value is what both "Tuvo, round 2:
  // 20" and "Tuvo, values so far 20" read.
  g.table.valueShown[2][2] = 20;
  updateSeatDisplays(g);
  window->syncFromModel();

  // The third hand card's expected name is built from its auction kind's hand word, its artist and
  // its place among the cards held. This way the case holds whatever cards were dealt.
  const int held = cardsInHand(g, HumanSeat);
  const int third = handCard(g, 3);
  const QString thirdCard = QString::fromStdString(translated(homeOf(auctionKindOf(third)).handWord)) +
                            QStringLiteral(" ") + said(ArtistName[artist(third)]) +
                            QStringLiteral(", card 3 of %1").arg(held);
  const struct {
    const char* control;
    QString name;
  } cases[] = {
      {"myHand(3)", thirdCard},
      {"a(2)", QStringLiteral("Axel bought 2 Tuvo")},
      {"ValueLbl(6)", QStringLiteral("Tuvo, round 2: 20")},
      {"ValueLbl(1)", QStringLiteral("Ambrell, round 1: not valued yet")},
      {"SoldLbl(2)", QStringLiteral("Tuvo, 2 of 4 sold this round")},
      {"WorthLbl(2)", QStringLiteral("Tuvo, values so far 20")},
      {"CardsInHandLbl(2)", QStringLiteral("Beatrix holds %1 cards").arg(cardsInHand(g, 2))},
      {"BidUPUP", QStringLiteral("Raise the bid by 10")},
      {"bidUP", QStringLiteral("Raise the bid by 1")},
      {"bidDOWN", QStringLiteral("Lower the bid by 1")},
      {"BidDOWNDOWN", QStringLiteral("Lower the bid by 10")},
      {"nameLbl(4)", QStringLiteral("Doris, money 100")},
      {"nameLbl(1)", QStringLiteral("Axel")},
      {"Label4", QStringLiteral("Marisel")},
      {"BidButton", QStringLiteral("Bid")},
      {"BidBox", QStringLiteral("Your bid")},
  };
  // Each case names the widget by its board control name; the failure message prints that name.
  for (const auto& c : cases) EXPECT_EQ(spokenName(*window, c.control), c.name) << c.control;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(*window, "CardsBoughtLbl(2)"))->text(QAccessible::Description),
            QStringLiteral("Axel bought 2 Tuvo"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(*window, "SoldLbl(2)"))->text(QAccessible::Description),
            QStringLiteral("Paintings of Tuvo sold this round: once 4 are sold, the next one offered ends the round"));
  // The seller's name says so.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(*window, "nameLbl(4)"))->text(QAccessible::Description),
            QStringLiteral("sells this turn"));
}

TEST(Accessibility, HiddenControlsAreNotShown)
{
  auto window = openWindow();
  startNewGame(*window);
  // Right after a start these are all hidden. myHand(17) is a hand slot beyond the nine dealt
  // cards, while myHand(1) below holds a card and must be visible.
  for (const char* name : {"NoSecondCard", "CanSecond", "BidPic", "a(1)", "History", "myHand(17)"}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget(*window, name));
    ASSERT_NE(face, nullptr) << name;
    EXPECT_TRUE(face->state().invisible) << name;
  }
  EXPECT_FALSE(QAccessible::queryAccessibleInterface(widget(*window, "myHand(1)"))->state().invisible);
}

TEST(Accessibility, AChangeOfTheStatusLineIsAnnounced)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  QWidget* status = widget(*window, "status");
  // The spy records every emission. Each emission's first argument is the text spoken, which the
  // checks below compare with the status line.
  auto* spoken = window->findChild<gui::SpokenTable*>();
  ASSERT_NE(spoken, nullptr);
  QSignalSpy announced(spoken, &gui::SpokenTable::announced);
  // Doris offers a single: the status line says what happens next.
  int k = 1;
  while (isDoubleCard(handCard(g, k))) ++k;
  const std::string before = g.board.status.caption;
  doubleClick(*window, "myHand(" + std::to_string(k) + ")");
  // If the caption did not change, an announcement count of zero would prove nothing, so the test
  // stops here.
  ASSERT_NE(g.board.status.caption, before);
  const QString now = QString::fromStdString(g.board.status.caption).trimmed();
  EXPECT_EQ(spokenName(status), now);
  ASSERT_EQ(announced.count(), 1);
  EXPECT_EQ(announced.front().front().toString(), now);

  // Nothing new in the status line, nothing announced.
  window->syncFromModel();
  // Syncing again with an unchanged caption must not announce the same words a second time.
  EXPECT_EQ(announced.count(), 1);
}

TEST(Accessibility, TheStatusLineAndThePanelAreStatusBarsThatAnnounceEachMoveOnce)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  QWidget* status = widget(*window, "status");
  QWidget* panel = widget(*window, "Shape1");
  // Both announcers must have the StatusBar role and a text interface whose whole text equals
  // their name. Without the text interface the text change would not be sent on.
  for (QWidget* announcer : {status, panel}) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->role(), QAccessible::StatusBar) << announcer->objectName().toStdString();
    // The bridge sends a text change only for an object with text to read.
    ASSERT_NE(face->textInterface(), nullptr) << announcer->objectName().toStdString();
    QAccessibleTextInterface* text = face->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), face->text(QAccessible::Name))
        << announcer->objectName().toStdString();
  }
  const std::vector<QWidget*> lines = {widget(*window, "AW_ArtName"), widget(*window, "AW_AucType"),
                                       widget(*window, "AW_Seller"), widget(*window, "AW_High")};
  // A line with a name of its own is not reported by QLabel at each new caption.
  std::vector<QString> ownNames;
  // The four panel lines keep names of their own. They are checked again after each move below, so
  // the panel is heard as one sentence rather than line by line.
  for (QWidget* line : lines) {
    EXPECT_FALSE(line->accessibleName().isEmpty()) << line->objectName().toStdString();
    ownNames.push_back(line->accessibleName());
  }
  auto* spoken = window->findChild<gui::SpokenTable*>();
  ASSERT_NE(spoken, nullptr);

  // Each move, as a player makes it: what the status line and the panel say afterwards is
  // announced once each, the panel as one sentence rather than line by line.
  int k = 1;
  while (isDoubleCard(handCard(g, k))) ++k;
  // The offered card is taken before any move changes the hand, so its artist can be looked for in
  // the first panel announcement.
  const int offered = handCard(g, k);
  const struct {
    const char* move;
    std::function<void()> make;
    bool panelNews;  // a new lot or a new high bid
  } moves[] = {
      {"a single offered by a double-click", [&] { doubleClick(*window, "myHand(" + std::to_string(k) + ")"); }, true},
      {"Axel's fixed price opened", [&] { openFixedPriceByAxel(*window, 25); }, true},
      {"Bid pressed, which stands until Confirm", [&] { click(*window, "BidButton"); }, false},
      {"Confirm pressed: Doris buys", [&] { click(*window, "BW_confirm"); }, true},
  };
  bool first = true;
  for (const auto& m : moves) {
    // New spies are made for each move, so their counts cover that move alone.
    const QString statusBefore = spokenName(status), panelBefore = spokenName(panel);
    QSignalSpy statusHeard(spoken, &gui::SpokenTable::announced);
    QSignalSpy panelHeard(spoken, &gui::SpokenTable::panelAnnounced);
    m.make();
    const QString statusNow = spokenName(status), panelNow = spokenName(panel);
    for (const auto& [heard, before, now] :
         {std::tuple{&statusHeard, statusBefore, statusNow}, std::tuple{&panelHeard, panelBefore, panelNow}}) {
      // A changed text must be announced exactly once and an unchanged one never. When it is
      // announced, the words must be the new text.
      ASSERT_EQ(heard->count(), before == now ? 0 : 1) << m.move << ": " << now.toStdString();
      if (heard->count() == 1) {
        EXPECT_EQ(heard->front().front().toString(), now) << m.move;
      }
    }
    EXPECT_EQ(panelBefore != panelNow, m.panelNews) << m.move << ": " << panelNow.toStdString();
    for (std::size_t i = 0; i < lines.size(); ++i)
      EXPECT_EQ(lines[i]->accessibleName(), ownNames[i]) << m.move << ": " << lines[i]->objectName().toStdString();
    // std::exchange returns true on the first pass only and clears the flag, so these checks apply
    // just to the first move.
    if (std::exchange(first, false)) {
      // The lot Doris put up is in the one sentence the panel announced.
      EXPECT_TRUE(panelNow.contains(said(ArtistName[artist(offered)]))) << panelNow.toStdString();
      EXPECT_NE(statusNow, statusBefore);
    }
  }
}

TEST(Accessibility, AFixedPriceOnOfferIsSaidAsAFixedPrice)
{
  auto window = openWindow();
  startNewGame(*window);
  Game& g = window->game();
  openFixedPriceByAxel(*window, 25);
  auto* high = qobject_cast<QLabel*>(widget(*window, "AW_High"));
  ASSERT_NE(high, nullptr);
  // The screen shows the price; the screen reader hears that it is a fixed price.
  EXPECT_EQ(high->text(), QStringLiteral("Price: 25"));
  // Under a fixed price the amount cannot be typed; the spoken name below is what tells the player
  // the price is fixed.
  EXPECT_FALSE(widget(*window, "BidBox")->isEnabled());
  EXPECT_EQ(spokenName(high), QStringLiteral("Fixed price 25"));
  EXPECT_TRUE(spokenName(*window, "Shape1").endsWith(QStringLiteral(", Fixed price 25")))
      << spokenName(*window, "Shape1").toStdString();

  // A pass stands until Confirm: the price is still on offer.
  click(*window, "AW_pass");
  // Pass only stands until Confirm, so the state is still awaiting a bid and the price keeps its
  // spoken form.
  ASSERT_EQ(g.GameState, State::AwaitingBid);
  EXPECT_EQ(spokenName(high), QStringLiteral("Fixed price 25"));

  // Confirmed, the lot is settled and the line says what it shows.
  click(*window, "BW_confirm");
  ASSERT_NE(g.GameState, State::AwaitingBid);
  // Once the lot is settled the spoken name falls back to the label's visible text.
  EXPECT_EQ(spokenName(high), high->text().trimmed());
  EXPECT_FALSE(spokenName(*window, "Shape1").contains(QStringLiteral("Fixed price 25")));
}

TEST(Accessibility, AHandCardSaysHowToOfferItOnlyWhileItCanBeOffered)
{
  const QString hint = QStringLiteral("Enter, Space or a double-click offers it");
  enum class Offerable { Every, SinglesOfTheDoublesArtist, None };
  const struct {
    const char* when;
    std::function<void(gui::MainWindow&)> reach;
    Offerable offerable;
  } cases[] = {
      {"Doris chooses a painting to sell", [](gui::MainWindow&) {}, Offerable::Every},
      {"Doris's double waits for its second",
       [](gui::MainWindow& window) {
         Game& g = window.game();
         int k = 1;
         while (!isDoubleCard(handCard(g, k))) ++k;
         auto* card = widget(window, "myHand(" + std::to_string(k) + ")");
         card->setFocus(Qt::TabFocusReason);
         QTest::keyClick(card, Qt::Key_Return);
         ASSERT_EQ(g.GameState, State::HumanPicksSecond);
       },
       Offerable::SinglesOfTheDoublesArtist},
      {"Axel's auction",
       [](gui::MainWindow& window) {
         openHiddenAuctionByAxel(window, {0, 5, 5, 5}, 30);
       },
       Offerable::None},
      {"the game is over",
       [](gui::MainWindow& window) {
         window.game().GameState = State::GameOver;
         window.syncFromModel();
       },
       Offerable::None},
  };
  for (const auto& c : cases) {
    auto window = openWindow();
    startNewGame(*window);
    Game& g = window->game();
    // Doris holds a double and a single of its artist, so a double can wait for its second.
    int dbl = 1;
    while (!isDoubleCard(dbl)) ++dbl;
    // Searches after the first double for a single card of the same artist, then puts both in
    // Doris's hand. A double can then wait for a second card that she holds. The search assumes
    // such a single exists.
    int single = dbl + 1;
    while (artist(single) != artist(dbl) || isDoubleCard(single)) ++single;
    g.CardLoc[dbl] = g.CardLoc[single] = HumanSeat;
    updateSeatDisplays(g);
    window->syncFromModel();
    c.reach(*window);
    // An ASSERT inside a reach lambda only returns from the lambda, so the fatal failure is
    // checked here before the slots are read.
    if (HasFatalFailure()) return;
    int hinted = 0, shown = 0;
    for (int k = 1; k <= HandSlots; ++k) {
      if (!g.table.handSlotShown[k]) continue;
      ++shown;
      const int card = g.table.handSlotCard[k];
      bool expected = c.offerable == Offerable::Every;
      // While a double waits for its second, the double is the lot card (AucCard). Only the other
      // cards of its artist that are not doubles can be offered, so only they carry the hint.
      if (c.offerable == Offerable::SinglesOfTheDoublesArtist)
        expected = card != g.AucCard && artist(card) == artist(g.AucCard) && !isDoubleCard(card);
      const std::string name = "myHand(" + std::to_string(k) + ")";
      EXPECT_EQ(spokenDescription(*window, name), expected ? hint : QString()) << c.when << ": " << name;
      // The bool adds 1 for each slot expected to carry the hint.
      hinted += expected;
    }
    EXPECT_GT(shown, 0) << c.when;
    // Cases in which nothing can be offered expect no hint at all, so only the others must show at
    // least one.
    if (c.offerable != Offerable::None) {
      EXPECT_GT(hinted, 0) << c.when;
    }
  }
}

TEST(Accessibility, TheTreeHoldsNoHiddenHandSlotAndEachBoughtTileOnce)
{
  auto window = openWindow();
  // Before the first game the hand is empty: no placeholder is heard.
  EXPECT_EQ(namesInTheTable(*window, AnyHandCard), QStringList());
  startNewGame(*window);
  Game& g = window->game();
  QStringList nine;
  for (int k = 1; k <= 9; ++k) nine << QStringLiteral("card %1 of 9").arg(k);
  QStringList heard = namesInTheTable(*window, AnyHandCard);
  // Keeps only the text after the last ", ", such as "card 4 of 9", so the check does not depend
  // on which cards were dealt.
  for (QString& name : heard) name = name.section(QStringLiteral(", "), -1);
  EXPECT_EQ(heard, nine);

  // Offered by Enter on the focused card, the card leaves the tree with its slot.
  int k = 1;
  while (isDoubleCard(handCard(g, k))) ++k;
  auto* card = widget(*window, "myHand(" + std::to_string(k) + ")");
  card->setFocus(Qt::TabFocusReason);
  QTest::keyClick(card, Qt::Key_Return);
  heard = namesInTheTable(*window, AnyHandCard);
  EXPECT_EQ(heard.size(), 8) << heard.join(QStringLiteral("; ")).toStdString();
  for (const QString& name : heard) EXPECT_TRUE(name.endsWith(QStringLiteral(" of 8"))) << name.toStdString();
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window->table());
  const std::vector<QAccessibleInterface*> children = tableChildren(*window);
  for (std::size_t i = 0; i < children.size(); ++i) {
    ASSERT_NE(children[i], nullptr);
    // No invisible hand card view may stay in the tree. The index check below catches a tree whose
    // child numbering disagrees with its list of children.
    EXPECT_FALSE(children[i]->state().invisible && qobject_cast<gui::HandCardView*>(children[i]->object()))
        << children[i]->object()->objectName().toStdString();
    // The tree and its children agree on where each sits.
    EXPECT_EQ(table->indexOfChild(children[i]), static_cast<int>(i));
  }

  // Axel has bought two Tuvo: the tile says so, and its counter is not a second object.
  for (int n = 1, bought = 0; n <= CardCount && bought < 2; ++n)
    if (artist(n) == 2 && g.CardLoc[n] == Loc::Deck) {
      g.CardLoc[n] = 5;
      ++bought;
    }
  updateSeatDisplays(g);
  window->syncFromModel();
  ASSERT_TRUE(widget(*window, "CardsBoughtLbl(2)")->isVisible());
  // Only the a(2) tile is heard, with the count in its name; the CardsBoughtLbl(2) counter, though
  // visible, must not be a child of its own. The counter's text reaches the reader as a
  // description, as NamesComeFromTheBoard shows.
  EXPECT_EQ(namesInTheTable(*window, QStringLiteral("^Axel bought"), true),
            QStringList{QStringLiteral("Axel bought 2 Tuvo")});
  for (QAccessibleInterface* child : tableChildren(*window))
    EXPECT_FALSE(child->object()->objectName().startsWith(QStringLiteral("CardsBoughtLbl(")))
        << child->object()->objectName().toStdString();
}

TEST(Accessibility, ThePromptKeepsItsWordsAndDescribesTheKeyboardWay)
{
  auto window = openWindow();
  startNewGame(*window);
  auto* status = qobject_cast<QLabel*>(widget(*window, "status"));
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->text().trimmed(), QStringLiteral("Double-click painting to auction"));
  EXPECT_EQ(spokenName(status), QStringLiteral("Double-click painting to auction"));
  // The visible words stay as the mouse prompt, and the description tells keyboard users that
  // Enter or Space on a hand card offers it.
  EXPECT_EQ(spokenDescription(*window, "status"), QStringLiteral("Enter or Space on a card of your hand offers it"));

  // Once the card is offered the prompt and its description go.
  Game& g = window->game();
  int k = 1;
  while (isDoubleCard(handCard(g, k))) ++k;
  doubleClick(*window, "myHand(" + std::to_string(k) + ")");
  EXPECT_NE(status->text().trimmed(), QStringLiteral("Double-click painting to auction"));
  // The description is cleared together with the prompt, so no stale keyboard hint is heard.
  EXPECT_EQ(spokenDescription(*window, "status"), QString());
}

TEST(Accessibility, TheTextAreasHaveNames)
{
  auto window = openWindow();
  startNewGame(*window);
  auto* history = qobject_cast<QPlainTextEdit*>(widget(*window, "History"));
  ASSERT_NE(history, nullptr);
  EXPECT_EQ(spokenName(history), QStringLiteral("History of the game"));

  QTemporaryDir folder;
  // Writes a readme.txt into a temporary folder and passes that folder to the shell, so the rules
  // window opens on known text. The folder is removed when the test ends.
  QFile rules(folder.filePath(QStringLiteral("readme.txt")));
  ASSERT_TRUE(rules.open(QIODevice::WriteOnly));
  rules.write("The rules.");
  rules.close();
  gui::DesktopShell shell(nullptr, {folder.path()}, [](const QString&) { return false; });
  shell.openRulesText();
  ASSERT_NE(shell.rulesWindow(), nullptr);
  auto* text = shell.rulesWindow()->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(spokenName(text), QStringLiteral("Rules of Canvora"));
  // The rules window is closed before the temporary folder it read from goes away.
  shell.rulesWindow()->close();
}
