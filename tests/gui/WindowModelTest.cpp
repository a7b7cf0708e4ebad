// The window as a picture of the board model: one widget per control, at its place, and
// every widget matching the model after each step of a scripted game.

#include <gtest/gtest.h>
#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QPixmapCache>
#include <QRawFont>
#include <QTest>

#include <set>
#include <utility>

#include "GuiSupport.h"
#include "ScreenshotTour.h"
#include "model/Counts.h"
#include "model/ScriptedOutside.h"
#include "qt/AboutDialog.h"
#include "qt/CardFaces.h"
#include "qt/Fonts.h"
#include "qt/Pictures.h"
#include "rules/RoundEnd.h"
#include "rules/SeatDisplays.h"

using namespace canvora;
using namespace canvora::guitest;

TEST(WindowModel, EveryControlHasAWidgetAtItsPlace)
{
  auto window = openWindow();
  window->actionFor("mnuAbout")->trigger();  // the About box's parts exist only while it is open
  int widgets = 0;
  std::set<const QWidget*> distinct;
  forEachControl(window->game().board, [&](const std::string& name, const Control& c) {
    if (window->actionFor(name) || name == "window") return;
    const QWidget* w = window->widgetFor(name);
    ASSERT_NE(w, nullptr) << name;
    if (name == "frmAbout") {
      EXPECT_EQ(w->size(), QSize(c.width, c.height));
    } else {
      EXPECT_EQ(w->geometry(), QRect(c.left, c.top, c.width, c.height)) << name;
      EXPECT_EQ(w->parentWidget(), name.starts_with("frmAbout.") ? window->widgetFor("frmAbout") : window->table())
          << name;
    }
    ++widgets;
    distinct.insert(w);
  });
  EXPECT_EQ(distinct.size(), static_cast<std::size_t>(widgets)) << "one widget per control";
  EXPECT_EQ(mismatches(*window), QStringList());
}

TEST(WindowModel, NaturalClientAreaOnTheGreenTable)
{
  auto window = openWindow();
  QWidget* table = window->table();
  EXPECT_EQ(table->size(), QSize(MainWindowWidth, MainWindowHeight));
  EXPECT_EQ(window->tableScale(), gui::TableScale());
  EXPECT_LT(window->minimumSize().width(), window->maximumSize().width());
  EXPECT_EQ(table->grab().toImage().pixelColor(4, 4), QColor(0x00, 0x80, 0x00));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Canvora"));
  EXPECT_FALSE(window->windowIcon().isNull());
}

// The icon is drawn when a size is asked for, at that size in device pixels: sharp at twice
// the density, never a small picture stretched.
TEST(WindowModel, IconDrawnAtTheDensityAskedFor)
{
  auto window = openWindow();
  for (const qreal density : {1.0, 2.0}) {
    const QImage image = window->windowIcon().pixmap(QSize(32, 32), density).toImage();
    ASSERT_EQ(image.size(), QSize(32, 32) * density) << density;
    int yellow = 0, dark = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() == 255 && c.red() > 200 && c.green() > 200 && c.blue() < 100) ++yellow;
        if (c.alpha() == 255 && c.lightness() < 60) ++dark;
      }
    EXPECT_GT(yellow, image.width() * image.height() / 4) << density;
    EXPECT_GT(dark, 0) << density;
  }
}

// The first deal must not meet the card faces cold: in the idle moment after the table's
// first paint every face is drawn at the hand's size, in device pixels, and kept.
TEST(WindowModel, CardFacesWaitDrawnForTheFirstDeal)
{
  QPixmapCache::clear();
  auto window = openWindow();
  QWidget* hand = widget(*window, "myHand(1)");
  const QSize pixels = (QSizeF(hand->size()) * hand->devicePixelRatioF()).toSize();
  const auto allKept = [&] {
    for (int face = 1; face <= 30; ++face)
      if (!gui::isCardFaceKept(face, pixels)) return false;
    return true;
  };
  EXPECT_TRUE(QTest::qWaitFor(allKept, 5000));
  const QPixmap face = gui::pictureAt(gui::cardFacePath(7), pixels);
  EXPECT_EQ(face.size(), pixels);
  EXPECT_TRUE(gui::pictureAt(gui::cardFacePath(31), pixels).isNull());
  EXPECT_TRUE(gui::pictureAt(QStringLiteral(":/canvora/pictures/none.svg"), pixels).isNull());
}

TEST(WindowModel, TextsUseTheBundledFaces)
{
  auto window = openWindow();
  const gui::TableFonts& fonts = gui::tableFonts();
  EXPECT_EQ(fonts.displayFamily, QStringLiteral("Anton"));
  EXPECT_EQ(fonts.plainFamily, QStringLiteral("Liberation Sans"));
  struct Case {
    const char* control;
    QString family;
    int pixels;  // the classic point size at 96 dots per inch
    bool bold;
  };
  const Case cases[] = {
      {"nameLbl(1)", fonts.displayFamily, 24, true},
      {"nameLbl(4)", fonts.displayFamily, 24, true},
      {"CardsInHandLbl(2)", fonts.plainFamily, 32, false},
      {"ValueLbl(7)", fonts.plainFamily, 16, false},
      {"AW_High", fonts.plainFamily, 16, true},
      {"BidBox", fonts.plainFamily, 24, true},
      {"status", fonts.plainFamily, 18, false},
  };
  for (const Case& c : cases) {
    const QFontInfo info(widget(*window, c.control)->font());
    EXPECT_EQ(info.family(), c.family) << c.control;
    EXPECT_EQ(info.pixelSize(), c.pixels) << c.control;
    EXPECT_EQ(info.bold(), c.bold) << c.control;
  }
  EXPECT_TRUE(widget(*window, "nameLbl(2)")->font().underline());
  // Registered by the game or found on the system, the faces drawn are the bundled files.
  ASSERT_TRUE(gui::openFontBundle());
  const std::pair<const char*, const char*> files[] = {{"ValueLbl(7)", "LiberationSans-Regular.ttf"},
                                                       {"AW_High", "LiberationSans-Bold.ttf"},
                                                       {"nameLbl(1)", "Anton-Regular.ttf"}};
  for (const auto& [control, file] : files) {
    QFile bundled(QStringLiteral(":/canvora/fonts/") + QLatin1String(file));
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly)) << file;
    const QRawFont ours(bundled.readAll(), 16);
    ASSERT_TRUE(ours.isValid()) << file;
    EXPECT_EQ(QRawFont::fromFont(widget(*window, control)->font()).fontTable("head"), ours.fontTable("head"))
        << control;
  }
  // The tables the game keeps to recognise the system's faces are those of the files.
  for (const bool bold : {false, true}) {
    QFile bundled(bold ? QStringLiteral(":/canvora/fonts/LiberationSans-Bold.ttf")
                       : QStringLiteral(":/canvora/fonts/LiberationSans-Regular.ttf"));
    ASSERT_TRUE(bundled.open(QIODevice::ReadOnly));
    EXPECT_EQ(gui::bundledLiberationHead(bold), QRawFont(bundled.readAll(), 16).fontTable("head")) << bold;
  }
}

namespace {

// Stands in for the sales of a round: the first `perSeat` cards of each hand go to their
// holder as bought this round.
void buyFromEveryHand(Game& g, int perSeat)
{
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int n = 1, taken = 0; n <= CardCount && taken < perSeat; ++n)
      if (g.CardLoc[n] == seat) {
        g.CardLoc[n] = static_cast<Int>(seat + 4);
        ++taken;
      }
  updateSeatDisplays(g);
}

int visibleHandImages(gui::MainWindow& window)
{
  int shown = 0;
  for (int j = 1; j <= HandSlots; ++j)
    shown += window.widgetFor("myHand(" + std::to_string(j) + ")")->isHidden() ? 0 : 1;
  return shown;
}

}  // namespace

TEST(WindowModel, WidgetsFollowTheModelThroughAScriptedGame)
{
  auto window = openWindow();
  Game& g = window->game();
  ASSERT_EQ(mismatches(*window), QStringList()) << "before any game";

  startNewGame(*window);
  EXPECT_EQ(g.Round, 1);
  EXPECT_EQ(visibleHandImages(*window), cardsInHand(g, HumanSeat));
  ASSERT_EQ(mismatches(*window), QStringList()) << "after New Game";

  for (int round = 1; round <= RoundCount; ++round) {
    buyFromEveryHand(g, 2);
    EndOfRound(g, {});
    window->syncFromModel();
    ASSERT_EQ(mismatches(*window), QStringList()) << "round " << round << " valued";
    ASSERT_TRUE(widget(*window, "BW_confirm")->isEnabled()) << round;
    click(*window, "BW_confirm");  // the next round, or the history after the last
    ASSERT_EQ(mismatches(*window), QStringList()) << "after Confirm in round " << round;
    if (round < RoundCount) {
      EXPECT_EQ(g.Round, round + 1);
    }
  }
  ASSERT_EQ(g.GameState, State::GameOver);
  const QWidget* history = widget(*window, "History");
  EXPECT_TRUE(history->isVisible());
  click(*window, "BW_confirm");
  EXPECT_FALSE(history->isVisible());
  EXPECT_EQ(mismatches(*window), QStringList()) << "history hidden again";
}

TEST(WindowModel, WholeGamesPlayedThroughTheWidgetsKeepThemMatched)
{
  for (const std::uint64_t seed : {DorisSellsFirst, std::uint64_t{3}, std::uint64_t{11}}) {
    auto window = openWindow(seed);
    Game& g = window->game();
    // Every question is answered Yes here; the real boxes have tests of their own.
    auto dialogs = std::make_unique<ScriptedDialogs>();
    dialogs->onUnanswered = [d = dialogs.get()](const std::string&) { d->answers.push_back(true); };
    g.dialogs = std::move(dialogs);
    startNewGame(*window);
    for (int move = 0; move < 3000 && g.GameState != State::GameOver; ++move) {
      gui::playOneMoveAsDoris(*window, move);
      ASSERT_EQ(mismatches(*window), QStringList())
          << "seed " << seed << ", after move " << move << " in GameState " << g.GameState;
    }
    EXPECT_EQ(g.GameState, State::GameOver) << "seed " << seed;
  }
}

TEST(WindowModel, TheScreenMatchesAFreshDrawingAfterEveryMove)
{
  // Only what an event changes is repainted; whatever it left stale would show here as a
  // difference between the window's buffer and the same window drawn anew.
  auto window = openWindow(std::uint64_t{3});
  Game& g = window->game();
  auto dialogs = std::make_unique<ScriptedDialogs>();
  dialogs->onUnanswered = [d = dialogs.get()](const std::string&) { d->answers.push_back(true); };
  g.dialogs = std::move(dialogs);
  QPaintDevice* buffer = window->backingStore() ? window->backingStore()->paintDevice() : nullptr;
  if (!buffer || buffer->devType() != QInternal::Image) GTEST_SKIP() << "no image buffer on this platform";
  startNewGame(*window);
  for (int move = 0; move < 3000 && g.GameState != State::GameOver; ++move) {
    gui::playOneMoveAsDoris(*window, move);
    QApplication::processEvents();
    const QImage& shown = *static_cast<QImage*>(buffer);
    ASSERT_EQ(shown, window->grab().toImage().convertToFormat(shown.format()))
        << "after move " << move << " in GameState " << g.GameState;
    // The panel's lines are masked to one line of text; their captions must lie inside.
    for (const char* name : {"AW_ArtName", "AW_AucType", "AW_Seller", "AW_High"}) {
      auto* line = qobject_cast<QLabel*>(widget(*window, name));
      const QRect text =
          line->fontMetrics().boundingRect(line->contentsRect(), static_cast<int>(line->alignment()), line->text());
      EXPECT_TRUE(line->text().isEmpty() || line->mask().boundingRect().contains(text))
          << name << " \"" << line->text().toStdString() << "\" after move " << move;
    }
  }
  EXPECT_EQ(g.GameState, State::GameOver);
}

TEST(WindowModel, MoneyOfFourDigitsFitsTheNameLabels)
{
  auto window = openWindow();
  Game& g = window->game();
  // 16-bit money reaches five digits; play never gets there, but the labels must not cut it.
  for (const int money : {1234, 9999, 32767}) {
    for (int s = 1; s <= SeatCount; ++s) g.Money[s] = static_cast<Int>(money);
    EndOfGame(g);
    window->syncFromModel();
    for (int s = 1; s <= SeatCount; ++s) {
      const std::string name = "nameLbl(" + std::to_string(s) + ")";
      auto* label = qobject_cast<QLabel*>(widget(*window, name));
      EXPECT_TRUE(label->text().contains(QString::number(money))) << name;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name << " " << money;
    }
  }
}
