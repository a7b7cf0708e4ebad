// The table read on a screen: the seat names against what lies right behind their letters,
// and the layout and pictures at any pixel density (this program also runs under
// QT_SCALE_FACTOR=2, see CMakeLists.txt).

#include <gtest/gtest.h>
#include <QImage>

#include <map>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "qt/SeatNameLabel.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

// The table as the screen shows it, in device pixels.
QImage screenshot(gui::MainWindow& window) { return window.table()->grab().toImage(); }

QRect devicePixels(const QRect& logical, qreal ratio)
{
  return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
}

struct Reading {
  int letterPixels = 0;
  QColor behind;  // the commonest colour around the letters inside the text's box
};

Reading read(const QImage& shot, const QRect& area, const QColor& letters)
{
  Reading reading;
  std::map<QRgb, int> others;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = shot.pixel(x, y);
      if (QColor(pixel) == letters)
        ++reading.letterPixels;
      else
        ++others[pixel];
    }
  int most = 0;
  for (const auto& [colour, count] : others)
    if (count > most) {
      most = count;
      reading.behind = QColor(colour);
    }
  return reading;
}

}  // namespace

TEST(Legibility, SeatNamesStandOutFromWhatLiesBehindTheirLetters)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  const Board& b = window->game().board;
  ASSERT_EQ(b.nameLbl[4].color, Colour::Red);  // the seller
  const QImage shot = screenshot(*window);
  const qreal ratio = shot.devicePixelRatio();
  for (int s = 1; s <= SeatCount; ++s) {
    auto* label = qobject_cast<gui::SeatNameLabel*>(widget(*window, "nameLbl(" + std::to_string(s) + ")"));
    ASSERT_NE(label, nullptr) << s;
    const QColor letters(QString::fromStdString(b.nameLbl[s].color));
    const Reading reading = read(shot, devicePixels(label->plateRect().translated(label->pos()), ratio), letters);
    EXPECT_GT(reading.letterPixels, 40 * ratio * ratio) << s;
    const double contrast = gui::contrastRatio(letters, reading.behind);
    EXPECT_GE(contrast, 4.5) << "seat " << s << ": " << letters.name().toStdString() << " on "
                             << reading.behind.name().toStdString();
  }
}

TEST(Legibility, LayoutAndPicturesHoldAtThePixelDensityOfTheScreen)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  const QImage shot = screenshot(*window);
  const qreal ratio = shot.devicePixelRatio();
  EXPECT_EQ(shot.size(), QSize(MainWindowWidth, MainWindowHeight) * ratio);
  EXPECT_EQ(ratio, window->devicePixelRatio());
  // Every control where the board model puts it, in logical pixels.
  EXPECT_EQ(mismatches(*window), QStringList());

  // A card's one-pixel black edge is drawn at the screen's resolution, not scaled from a
  // bitmap: exactly `ratio` device pixels of black, then the artist's colour unblended.
  const Game& g = window->game();
  int card = 1;
  while (g.CardLoc[card] != HumanSeat) ++card;
  QWidget* first = widget(*window, "myHand(1)");
  const QRect place = devicePixels(first->geometry(), ratio);
  const int y = place.top() + place.height() / 4;
  static const char* ArtistColour[] = {"", "#FFFF9F", "#59FFAC", "#FE5688", "#B7A0FA", "#F1AA7E"};
  for (int x = 0; x < ratio; ++x) EXPECT_EQ(QColor(shot.pixel(place.left() + x, y)), QColor(Qt::black)) << x;
  EXPECT_EQ(QColor(shot.pixel(place.left() + static_cast<int>(ratio), y)), QColor(ArtistColour[artist(card)]));
}
