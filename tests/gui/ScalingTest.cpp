// The table at any size: one uniform scale, centred on the green, played exactly as at its
// natural size; and the window's first size fits the screen.

#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <cmath>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "model/Counts.h"
#include "players/Autopilot.h"
#include "qt/CardFaces.h"
#include "qt/GameKeeper.h"
#include "qt/TableScale.h"
#include "qt/TableWidgets.h"
#include "rules/DrawBoard.h"
#include "rules/SeatDisplays.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

const QSize Natural(MainWindowWidth, MainWindowHeight);
const QColor Green(0x00, 0x80, 0x00);

// The k-th smallest card Doris holds, as hand image k shows it.
int handCard(const Game& g, int k)
{
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] == HumanSeat && --k == 0) return n;
  return 0;
}

// Resizes the window so that its table area is `table`, and waits until the table has it.
void resizeTable(gui::MainWindow& window, QSize table)
{
  window.resize(window.size() + table - window.table()->size());
  QTRY_COMPARE(window.table()->size(), table);
}

TEST(Scaling, TheTableFitsTheAreaUniformlyAndCentred)
{
  struct Case {
    QSize area;
    double factor;
    QPoint offset;
  };
  const Case cases[] = {
      {Natural, 1.0, {0, 0}},
      {Natural * 2, 2.0, {0, 0}},
      {Natural / 2, 0.5, {0, 0}},
      {Natural * 2 + QSize(100, 0), 2.0, {50, 0}},  // wider: green bands left and right
      {QSize(776, 646 * 2), 1.0, {0, 323}},         // taller: bands above and below
  };
  for (const Case& c : cases) {
    const gui::TableScale scale = gui::TableScale::toFit(Natural, c.area);
    EXPECT_DOUBLE_EQ(scale.factor(), c.factor) << c.area.width() << "x" << c.area.height();
    EXPECT_EQ(scale.offset(), c.offset) << c.area.width() << "x" << c.area.height();
    EXPECT_EQ(scale.map(QRect(QPoint(0, 0), Natural)).size(), (QSizeF(Natural) * c.factor).toSize());
  }
}

TEST(Scaling, ControlsThatMeetStillMeetAtAnyScale)
{
  // Two hand slots 28 apart overlap by 21; tile and counter share an edge: mapping edges keeps
  // every such relation, where rounding each size on its own would open a gap of a pixel.
  for (const double area : {1.0, 1.13, 1.37, 1.5, 2.0, 2.71}) {
    const gui::TableScale scale = gui::TableScale::toFit(Natural, (QSizeF(Natural) * area).toSize());
    const QRect left = scale.map(QRect(32, 504, 28, 49)), right = scale.map(QRect(60, 504, 28, 49));
    EXPECT_EQ(left.right() + 1, right.left()) << area;
    EXPECT_EQ(scale.map(QRect(0, 0, 776, 1)).width(), std::lround(776 * scale.factor())) << area;
    EXPECT_GE(scale.map(QRect(32, 496, 497, 1)).height(), 1) << "the white line stays visible at " << area;
  }
}

TEST(Scaling, TheWindowStartsWithinTheScreensFreeArea)
{
  const QSize chrome(0, 60);
  struct Case {
    QSize available;
    QSize expected;
  };
  const Case cases[] = {
      {QSize(1920, 1040), Natural + chrome},     // room enough: the natural size
      {QSize(960, 510), QSize(540, 450 + 60)},   // 1920 x 1080 at twice the density, less a panel
      {QSize(700, 2000), QSize(700, 582 + 60)},  // narrow: the width decides
  };
  for (const Case& c : cases) {
    const QSize size = gui::startingWindowSize(Natural, chrome, c.available);
    EXPECT_EQ(size, c.expected) << c.available.width() << "x" << c.available.height();
    EXPECT_LE(size.width(), c.available.width());
    EXPECT_LE(size.height(), c.available.height());
  }
}

// The result line at a game's end takes no room from the table, one line or two; nor does
// its going at the next New Game.
TEST(Scaling, TheTableKeepsItsSizeAcrossTheEndOfTheGame)
{
  for (const QSize table : {Natural, QSize(420, 350)}) {
    SCOPED_TRACE(table.width());
    auto window = openWindow(2);
    resizeTable(*window, table);
    startNewGame(*window);
    bool moved = true;
    while (moved) window->runAsEvent([&](Game& g) { moved = autopilotStep(g); });
    ASSERT_EQ(window->game().GameState, State::GameOver);
    ASSERT_FALSE(window->placings().isEmpty());
    QTest::qWait(50);  // the layout settles
    EXPECT_EQ(window->table()->size(), table);
    const auto* line = window->findChild<QLabel*>(QStringLiteral("placings"));
    EXPECT_GE(line->height(), line->heightForWidth(line->width())) << "the whole sentence shows";
    startNewGame(*window);
    EXPECT_TRUE(window->placings().isEmpty());
    QTest::qWait(50);
    EXPECT_EQ(window->table()->size(), table);
  }
}

TEST(Scaling, AResizedWindowDrawsTheTableScaledAndPlaysAlike)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  Game& g = window->game();
  const auto* status = qobject_cast<QLabel*>(widget(*window, "status"));
  const int naturalText = status->font().pixelSize();
  QWidget* focusBefore = QApplication::focusWidget();

  resizeTable(*window, Natural * 2);
  EXPECT_DOUBLE_EQ(window->tableScale().factor(), 2.0);
  EXPECT_EQ(mismatches(*window), QStringList());
  EXPECT_EQ(status->font().pixelSize(), 2 * naturalText) << "text is set at the new size, not stretched";
  EXPECT_EQ(QApplication::focusWidget(), focusBefore);

  // A wider window: the table stays whole and centred, the green fills the bands beside it.
  resizeTable(*window, Natural * 2 + QSize(300, 0));
  EXPECT_EQ(window->tableScale().offset(), QPoint(150, 0));
  EXPECT_EQ(mismatches(*window), QStringList());
  const QImage shot = window->table()->grab().toImage();
  const qreal density = shot.devicePixelRatio();
  EXPECT_EQ(shot.pixelColor(QPoint(75, 600) * density), Green);
  EXPECT_EQ(shot.pixelColor(QPoint(window->table()->width() - 75, 600) * density), Green);

  // Once the size settles every picture is drawn afresh at it: what the card shows is its
  // face drawn at the card's own size, not the natural one stretched.
  window->settleResize();
  auto* first = qobject_cast<gui::PictureView*>(widget(*window, "myHand(1)"));
  const QImage shown = first->grab().toImage();
  const QImage sharp = gui::cardFaceAt(first->cardFace(), shown.size()).toImage();
  EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), sharp.convertToFormat(QImage::Format_RGB32));

  // The player's double-click lands on the scaled card and puts it up, as at the natural size.
  int k = 1;
  while (isDoubleCard(handCard(g, k))) ++k;
  const int card = handCard(g, k);
  doubleClick(*window, "myHand(" + std::to_string(k) + ")");
  EXPECT_NE(g.CardLoc[card], HumanSeat);
  EXPECT_EQ(mismatches(*window), QStringList());

  resizeTable(*window, Natural);
  EXPECT_EQ(window->tableScale(), gui::TableScale());
  EXPECT_EQ(status->font().pixelSize(), naturalText);
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(Scaling, TheStandingLineKeepsItsPlaceAndItsWordsFitAtAnyScale)
{
  auto window = openWindow(DorisSellsFirst);
  for (int a = 1; a <= ArtistCount; ++a) {
    EXPECT_FALSE(widget(*window, "SoldLbl(" + std::to_string(a) + ")")->isVisible()) << "before the first deal";
    EXPECT_FALSE(widget(*window, "WorthLbl(" + std::to_string(a) + ")")->isVisible()) << "before the first deal";
  }
  startNewGame(*window);
  // The widest words the line can show: four sold and a row of four first places.
  Game& g = window->game();
  for (int a = 1; a <= ArtistCount; ++a) {
    g.table.boughtShown[a % SeatCount + 1][a] = 4;
    for (int r = 1; r <= RoundCount; ++r) g.table.valueShown[a][r] = 30;
  }
  drawBoard(g);
  window->syncFromModel();

  for (const double factor : {1.0, 2.0}) {
    resizeTable(*window, (QSizeF(Natural) * factor).toSize());
    EXPECT_EQ(mismatches(*window), QStringList()) << factor;
    for (int a = 1; a <= ArtistCount; ++a) {
      const QRect header = widget(*window, "Label" + std::to_string(a + 1))->geometry();
      for (const std::string prefix : {"SoldLbl(", "WorthLbl("}) {
        const std::string name = prefix + std::to_string(a) + ")";
        const Control& c = *findControl(g.board, name);
        const auto* label = qobject_cast<QLabel*>(widget(*window, name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->isVisible()) << name;
        EXPECT_EQ(label->geometry(), window->tableScale().map(QRect(c.left, c.top, c.width, c.height)))
            << name << " at " << factor;
        EXPECT_EQ(label->font().pixelSize(), std::lround(12 * factor)) << name << " at " << factor;
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
            << name << " at " << factor << ": " << label->text().toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height()) << name << " at " << factor;
        // Under the header, sharing at most its bottom edge.
        EXPECT_GE(label->geometry().top(), header.bottom() - std::lround(factor) + 1) << name << " at " << factor;
      }
    }
  }
  EXPECT_EQ(qobject_cast<QLabel*>(widget(*window, "SoldLbl(3)"))->text(), QStringLiteral("sold 4/4"));
  EXPECT_EQ(qobject_cast<QLabel*>(widget(*window, "WorthLbl(3)"))->text(), QStringLiteral("total 120"));
}

class RememberedSize : public ::testing::Test {
protected:
  void SetUp() override { forget(); }
  void TearDown() override { forget(); }
  static void forget()
  {
    QDir(gui::GameKeeper::standardFolder()).removeRecursively();
    QFile::remove(gui::GameKeeper::standardSettingsFile());
  }
};

TEST_F(RememberedSize, TheWindowOpensAtTheSizeThePlayerLeftIt)
{
  const auto show = [](gui::MainWindow& window) {
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  };
  const QSize left(1000, 900);
  {
    gui::MainWindow window(nullptr, true);
    EXPECT_FALSE(window.placeOnScreen(QRect(0, 0, 2560, 1400)));
    show(window);
    EXPECT_EQ(window.table()->size(), Natural) << "nothing remembered: the natural size";
    resizeTable(window, left);
    window.close();
  }
  {
    gui::MainWindow again(nullptr, true);
    EXPECT_FALSE(again.placeOnScreen(QRect(0, 0, 2560, 1400)));
    show(again);
    EXPECT_EQ(again.table()->size(), left);
  }
  // The same size on a smaller screen is brought within it, the table scaled down whole.
  gui::MainWindow small(nullptr, true);
  small.placeOnScreen(QRect(0, 0, 800, 500));
  show(small);
  EXPECT_LE(small.height() + 32, 500);
  EXPECT_LE(small.width(), 800);
  EXPECT_LT(small.tableScale().factor(), 1.0);
  EXPECT_EQ(mismatches(small), QStringList());
}

}  // namespace
