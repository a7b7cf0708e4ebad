// What a screen reader hears, read through Qt's accessibility interface of each widget.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>

#include <vector>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "qt/Accessibility.h"
#include "rules/SetupBoard.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

QString spokenName(QWidget* w)
{
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

QString spokenName(gui::MainWindow& window, const std::string& control) { return spokenName(widget(window, control)); }

// The k-th smallest card Doris holds, as hand image k shows it.
int handCard(const Game& g, int k)
{
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && --k == 0) return n;
  return 0;
}

QString said(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

}  // namespace

TEST(Accessibility, EveryVisibleControlOfAStartedGameHasAName)
{
  auto window = openWindow();
  startNewGame(*window);
  QStringList unnamed;
  int visible = 0;
  forEachControl(window->game().board, [&](const std::string& name, const Control&) {
    QWidget* w = window->widgetFor(name);
    if (!w || w == window.get() || name.starts_with("frmAbout") || !w->isVisible()) return;
    ++visible;
    if (spokenName(w).trimmed().isEmpty()) unnamed << QString::fromStdString(name);
  });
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
  for (int n = 1, bought = 0; n <= CardCount && bought < 2; ++n)
    if (artist(n) == 2 && g.CardLoc[n] == Loc::Deck) {
      g.CardLoc[n] = 5;
      ++bought;
      tuvo = n;
    }
  ASSERT_NE(tuvo, 0);
  g.table.valueShown[2][2] = 20;
  setupboard(g);
  window->syncFromModel();

  const int held = cardsInHand(g, HumanSeat);
  const int third = handCard(g, 3);
  const QString thirdCard = said(KindWord[typeofauction(third)]).trimmed() + QStringLiteral(" ") +
                            said(ArtistName[artist(third)]) + QStringLiteral(", card 3 of %1").arg(held);
  const struct {
    const char* control;
    QString name;
  } cases[] = {
      {"myHand(3)", thirdCard},
      {"a(2)", QStringLiteral("Axel bought 2 Tuvo")},
      {"ValueLbl(6)", QStringLiteral("Tuvo, round 2: 20")},
      {"ValueLbl(1)", QStringLiteral("Ambrell, round 1: not valued yet")},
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
  for (const auto& c : cases) EXPECT_EQ(spokenName(*window, c.control), c.name) << c.control;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(*window, "CardsBoughtLbl(2)"))->text(QAccessible::Description),
            QStringLiteral("Axel bought 2 Tuvo"));
  // The seller's name says so.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(widget(*window, "nameLbl(4)"))->text(QAccessible::Description),
            QStringLiteral("sells this turn"));
}

TEST(Accessibility, HiddenControlsAreNotShown)
{
  auto window = openWindow();
  startNewGame(*window);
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
  auto* spoken = window->findChild<gui::SpokenTable*>();
  ASSERT_NE(spoken, nullptr);
  QSignalSpy announced(spoken, &gui::SpokenTable::announced);
  // Doris offers a single: the status line says what happens next.
  int k = 1;
  while (isDoubleCard(handCard(g, k))) ++k;
  const std::string before = g.board.status.caption;
  doubleClick(*window, "myHand(" + std::to_string(k) + ")");
  ASSERT_NE(g.board.status.caption, before);
  const QString now = QString::fromStdString(g.board.status.caption).trimmed();
  EXPECT_EQ(spokenName(status), now);
  ASSERT_EQ(announced.count(), 1);
  EXPECT_EQ(announced.front().front().toString(), now);

  // Nothing new in the status line, nothing announced.
  window->syncFromModel();
  EXPECT_EQ(announced.count(), 1);
}
