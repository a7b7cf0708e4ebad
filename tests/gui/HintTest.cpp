// Game > Hint: H from anywhere on the table, the bid box included, shows a line under the
// table and says it to a screen reader; the game is only read.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include "GuiSupport.h"
#include "qt/GameKeeper.h"
#include "qt/HintLine.h"

namespace canvora::guitest {
namespace {

// Everything the hint must leave alone.
struct Untouched {
  GameRecord record;
  AuctionLog log;
  std::optional<std::uint64_t> random;

  explicit Untouched(const Game& g) : record(g), log(g.auctionLog), random(g.random->state()) {}
  bool operator==(const Untouched& o) const { return record == o.record && log == o.log && random == o.random; }
};

// H pressed where the focus is, as the player does; the hint's line once it has come.
QString pressH(gui::MainWindow& window)
{
  QWidget* focus = QApplication::focusWidget();
  QTest::keyClick(focus ? focus : &window, Qt::Key_H);
  gui::HintLine& line = window.hintLine();
  for (int wait = 0; line.working() && wait < 600; ++wait) QTest::qWait(50);
  EXPECT_FALSE(line.working());
  return line.text();
}

}  // namespace

TEST(Hint, HFromTheTableAndFromTheBidBoxShowsAndSaysALineAndLeavesTheGameAsItWas)
{
  auto window = openWindow();
  startNewGame(*window);
  window->setHintPlayouts(2);
  QAction* entry = window->findChild<QAction*>(QStringLiteral("hint"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), QStringLiteral("&Hint"));
  EXPECT_EQ(entry->shortcut(), QKeySequence(Qt::Key_H));
  QSignalSpy said(&window->hintLine(), &gui::HintLine::hintShown);

  ASSERT_EQ(window->game().turnState(), TurnState::HumanPicks);
  const Untouched before(window->game());
  // The hint takes the result's line: the table stays where it was as it comes and goes.
  const QRect table = window->table()->geometry();
  const QString offer = pressH(*window);
  EXPECT_EQ(window->table()->geometry(), table);
  EXPECT_TRUE(offer.startsWith(QStringLiteral("Hint: offer your "))) << offer.toStdString();
  EXPECT_TRUE(window->hintLine().isVisible());
  EXPECT_TRUE(Untouched(window->game()) == before);
  ASSERT_GE(said.count(), 2);  // the wait, then the hint
  EXPECT_EQ(said.last().at(0).toString(), offer);
  // Asked again about the same state, the same; the game will count among those with hints.
  EXPECT_EQ(pressH(*window), offer);
  ASSERT_FALSE(window->game().gameId.empty());
  EXPECT_EQ(window->keeper().statistics().hintedGames, std::vector<std::string>{window->game().gameId});

  // A move clears it: it spoke of a state play has left.
  openHiddenAuctionByAxel(*window, {0, 20, 5, 9}, 60);
  window->syncFromModel();
  EXPECT_EQ(window->hintLine().text(), offer);
  click(*window, "bidUP");
  EXPECT_TRUE(window->hintLine().text().isEmpty());
  EXPECT_FALSE(window->hintLine().isVisible());
  EXPECT_EQ(window->table()->geometry(), table);

  QWidget* box = widget(*window, "BidBox");
  box->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), box);
  const Untouched atBid(window->game());
  const QString typed = static_cast<QLineEdit*>(box)->text();
  const QString bid = pressH(*window);
  EXPECT_TRUE(bid.startsWith(QStringLiteral("Hint: bid ")) || bid.startsWith(QStringLiteral("Hint: pass.")))
      << bid.toStdString();
  EXPECT_EQ(static_cast<QLineEdit*>(box)->text(), typed);
  EXPECT_TRUE(Untouched(window->game()) == atBid);
  EXPECT_TRUE(mismatches(*window).isEmpty());
}

TEST(Hint, WhereThePlayerOnlyConfirmsItSaysSoAtOnce)
{
  auto window = openWindow();
  QSignalSpy said(&window->hintLine(), &gui::HintLine::hintShown);
  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_H);  // before any game
  EXPECT_FALSE(window->hintLine().working());
  EXPECT_EQ(window->hintLine().text(), QStringLiteral("Hint: there is nothing for you to decide now."));
  ASSERT_EQ(said.count(), 1);
}

}  // namespace canvora::guitest
