// The window's own texts are looked up in the translation loaded: with every text lupdate
// collected given back marked, each place a player reads shows the mark, so no text is filed
// under a context other than the one tr() asks at run time.

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "qt/AuctionLogWindow.h"
#include "qt/CardFaces.h"
#include "qt/StatisticsDialog.h"
#include "qt/TableShortcuts.h"

namespace canvora::guitest {
namespace {

// lrelease's mark on a text it had no translation for.
const QString Mark = QStringLiteral("@@");

// The marked catalogue, loaded for one test and taken away after it with every picture drawn
// under it.
class MarkedTexts : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(translator_.load(QStringLiteral(CANVORA_MARKED_TEXTS))) << CANVORA_MARKED_TEXTS;
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator_));
  }
  void TearDown() override
  {
    QCoreApplication::removeTranslator(&translator_);
    QPixmapCache::clear();
  }
  QTranslator translator_;
};

QString marked(const char* text) { return Mark + QString::fromUtf8(text); }

QStringList actionTexts(const QMenu* menu)
{
  QStringList texts;
  for (const QAction* action : menu->actions())
    if (!action->isSeparator()) texts << action->text();
  return texts;
}

TEST_F(MarkedTexts, MenusTitlesAndScreenReaderNamesShowTheTranslation)
{
  auto window = openWindow();
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("statistics"))->text(), marked("&Statistics"));
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("auctionLog"))->text(), marked("Auction &Log"));
  auto* pace = window->findChild<QMenu*>(QStringLiteral("paceMenu"));
  ASSERT_NE(pace, nullptr);
  EXPECT_EQ(pace->title(), marked("Computers' &Moves"));
  EXPECT_EQ(actionTexts(pace), (QStringList{marked("&Instant"), marked("&Fast"), marked("&Normal"), marked("&Slow")}));
  auto* opponents = window->findChild<QMenu*>(QStringLiteral("opponentsMenu"));
  ASSERT_NE(opponents, nullptr);
  EXPECT_EQ(opponents->title(), marked("&Opponents"));
  EXPECT_EQ(actionTexts(opponents),
            (QStringList{marked("From the next new game:"), marked("Beginner"), marked("Standard"), marked("Expert")}));
  EXPECT_EQ(window->table()->accessibleName(), marked("Table"));
  // The engine's words for the board are asked in the translation from the first: the menus
  // are worded once, as the window opens.
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("menuStartNewGame"))->text(), marked("&New Game"));

  // A game's title names its opponents through the title's own pattern.
  startNewGame(*window);
  EXPECT_EQ(window->windowTitle(), Mark + QString::fromStdString(window->game().board.window.caption) +
                                       QStringLiteral(" - ") + Mark + QStringLiteral("Expert"));

  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_L);
  auto* log = window->findChild<gui::AuctionLogWindow*>(QStringLiteral("auctionLogWindow"));
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->windowTitle(), marked("Auction log"));
  EXPECT_EQ(log->text()->accessibleName(), marked("Auction log"));

  // The card faces' kinds, and a button's key beside its tooltip (none of the three buttons
  // with a key has a tooltip of the board's yet).
  EXPECT_EQ(gui::faceLabels(cardFacePicture(1, AuctionKind::Hidden)).kind, marked("Hidden"));
  EXPECT_EQ(gui::tooltipWithShortcut(QStringLiteral("BidButton"), QStringLiteral("Bid")),
            marked("Bid (") + QKeySequence(Qt::ALT | Qt::Key_B).toString(QKeySequence::NativeText) + QLatin1Char(')'));
}

TEST_F(MarkedTexts, DialogsAndMessageBoxesShowTheTranslation)
{
  auto window = openWindow();
  startNewGame(*window);
  ShownBox abandon;
  answerNextBox(QMessageBox::No, abandon);
  startNewGame(*window);
  EXPECT_EQ(abandon.title, marked("Canvora"));
  EXPECT_EQ(abandon.text, marked("Abandon the game in progress and start a new one?"));

  QString title, firstHeading, lastRow, emptyCell;
  ShownBox reset;
  QTimer::singleShot(0, [&] {
    auto* dialog = window->findChild<gui::StatisticsDialog*>(QStringLiteral("statisticsDialog"));
    if (!dialog) return;
    title = dialog->windowTitle();
    QTableWidget* table = dialog->table();
    firstHeading = table->horizontalHeaderItem(0)->text();
    lastRow = table->verticalHeaderItem(table->rowCount() - 1)->text();
    emptyCell = table->item(0, 3)->text();  // Beginner, Win share: no game finished
    auto* resetButton = dialog->findChild<QPushButton*>(QStringLiteral("resetStatistics"));
    answerNextBox(QMessageBox::No, reset);
    QTest::mouseClick(resetButton, Qt::LeftButton);
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window->findChild<QAction*>(QStringLiteral("statistics"))->trigger();
  EXPECT_EQ(title, marked("Statistics"));
  EXPECT_EQ(firstHeading, marked("Finished"));
  EXPECT_EQ(lastRow, marked("All"));
  EXPECT_EQ(emptyCell, marked("-"));
  EXPECT_EQ(reset.title, marked("Canvora"));
  EXPECT_EQ(reset.text, marked("Reset all your statistics? This cannot be undone."));
}

}  // namespace
}  // namespace canvora::guitest
