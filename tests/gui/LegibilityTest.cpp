// The table read on a screen: the seat names against what lies right behind their letters,
// and the layout and pictures at any pixel density (this program also runs under
// QT_SCALE_FACTOR=2, see CMakeLists.txt).

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>

#include <map>
#include <vector>

#include "GuiSupport.h"
#include "model/Catalogue.h"
#include "qt/CardFaces.h"
#include "qt/SeatNameLabel.h"
#include "qt/TableWidgets.h"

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

namespace {

struct BandReading {
  int letterPixels = 0;  // dark enough to be the black letters or their antialiased stems
  QColor behind;
};

BandReading readBand(const QImage& image, const QRect& band)
{
  BandReading reading;
  std::map<QRgb, int> others;
  for (int y = band.top(); y <= band.bottom(); ++y)
    for (int x = band.left(); x <= band.right(); ++x) {
      const QColor pixel(image.pixel(x, y));
      if (pixel.lightness() < 60)
        ++reading.letterPixels;
      else
        ++others[pixel.rgb()];
    }
  int most = 0;
  for (const auto& [colour, count] : others)
    if (count > most) {
      most = count;
      reading.behind = QColor(colour);
    }
  return reading;
}

const char* const ArtistColour[] = {"", "#FFFF9F", "#59FFAC", "#FE5688", "#B7A0FA", "#F1AA7E"};

}  // namespace

// The artist and the kind are written on every face, so that no one has to tell the tile
// colours apart: the words the faces carry, and black letters that stand out from the tile
// and leave the symbol in view, at one and at two device pixels to the pixel.
TEST(Legibility, EveryCardFaceNamesItsArtistAndKind)
{
  auto window = openWindow();
  const struct {
    int face;
    const char* artist;
    const char* kind;
  } faces[] = {
      {1, "Ambrell", ""},       {2, "Ambrell", "Double"},  {3, "Ambrell", "Hidden"},  {4, "Ambrell", "Fixed"},
      {5, "Ambrell", "Once"},   {6, "Ambrell", "Open"},    {7, "Tuvo", ""},           {8, "Tuvo", "Double"},
      {9, "Tuvo", "Hidden"},    {10, "Tuvo", "Fixed"},     {11, "Tuvo", "Once"},      {12, "Tuvo", "Open"},
      {13, "Marisel", ""},      {14, "Marisel", "Double"}, {15, "Marisel", "Hidden"}, {16, "Marisel", "Fixed"},
      {17, "Marisel", "Once"},  {18, "Marisel", "Open"},   {19, "Dervik", ""},        {20, "Dervik", "Double"},
      {21, "Dervik", "Hidden"}, {22, "Dervik", "Fixed"},   {23, "Dervik", "Once"},    {24, "Dervik", "Open"},
      {25, "Zephyl", ""},       {26, "Zephyl", "Double"},  {27, "Zephyl", "Hidden"},  {28, "Zephyl", "Fixed"},
      {29, "Zephyl", "Once"},   {30, "Zephyl", "Open"},
  };
  for (const auto& f : faces) {
    const gui::FaceLabels labels = gui::faceLabels(f.face);
    EXPECT_EQ(labels.artist, QString::fromLatin1(f.artist)) << f.face;
    EXPECT_EQ(labels.kind, QString::fromLatin1(f.kind)) << f.face;
  }
  EXPECT_EQ(gui::faceLabels(0).artist, QString());
  EXPECT_EQ(gui::faceLabels(31).artist, QString());
  // Every card of the deck: its face says what its tooltip says, the kind's first word.
  for (int card = 1; card <= catalogue::DeckSize; ++card) {
    const gui::FaceLabels labels = gui::faceLabels(cardFacePicture(artist(card), auctionKindOf(card)));
    EXPECT_EQ(labels.artist.toStdString(), ArtistName[artist(card)]) << card;
    EXPECT_EQ(QString::fromStdString(translated(homeOf(auctionKindOf(card)).handWord)).split(QLatin1Char(' '))[0],
              labels.kind)
        << card;
  }

  const QFont font = gui::faceLabelFont();
  EXPECT_GE(font.pixelSize(), 9);
  for (const int density : {1, 2}) {
    const QSize pixels(49 * density, 49 * density);
    std::map<int, QImage> kindBands;
    for (const auto& f : faces) {
      const QImage image = gui::cardFaceAt(f.face, pixels).toImage();
      ASSERT_EQ(image.size(), pixels) << f.face;
      const gui::FaceLayout layout = gui::faceLayout(f.face, QSizeF(pixels));
      const QColor tile(ArtistColour[(f.face - 1) / 6 + 1]);
      const QString where = QStringLiteral("face %1 at %2x").arg(f.face).arg(density);
      // Every band holds the words of the widest label a band must take at the font's size.
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(QStringLiteral("Ambrell")) * density, layout.artist.width());
      EXPECT_GE(layout.artist.height(), QFontMetrics(font).height() * density);
      std::vector<QRect> bands = {layout.artist.toRect()};
      if (*f.kind) bands.push_back(layout.kind.toRect());
      for (const QRect& band : bands) {
        const BandReading reading = readBand(image, band);
        EXPECT_GT(reading.letterPixels, 12 * density * density) << where.toStdString();
        EXPECT_EQ(reading.behind, tile) << where.toStdString();
        EXPECT_GE(gui::contrastRatio(Qt::black, reading.behind), 4.5) << where.toStdString();
      }
      if (!*f.kind) {
        EXPECT_TRUE(layout.kind.isEmpty()) << where.toStdString();
        continue;
      }
      // The symbol stays in view between the bands, and the kinds' words differ.
      const QRect symbol = layout.symbol.toRect();
      const QRect between(symbol.left(), layout.artist.toRect().bottom() + 1, symbol.width(),
                          layout.kind.toRect().top() - layout.artist.toRect().bottom() - 1);
      EXPECT_GT(readBand(image, between).letterPixels, 60 * density * density) << where.toStdString();
      const QImage kindBand = image.copy(layout.kind.toRect());
      for (const auto& [other, band] : kindBands) {
        if ((other - 1) / 6 != (f.face - 1) / 6) continue;
        EXPECT_NE(band, kindBand) << where.toStdString() << " and " << other;
      }
      kindBands[f.face] = kindBand;
    }
  }
}

// The faces as the window shows them: the hand and the lot carry their words at the
// screen's own density (this test also runs under QT_SCALE_FACTOR=2).
TEST(Legibility, TheHandAndTheLotShowTheirWords)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  const QImage shot = screenshot(*window);
  const qreal ratio = shot.devicePixelRatio();
  std::vector<std::string> names = {"BidPic"};
  for (int k = 1; k <= HandSlots; ++k) names.push_back("myHand(" + std::to_string(k) + ")");
  int checked = 0;
  for (const std::string& name : names) {
    auto* face = qobject_cast<gui::PictureView*>(widget(*window, name));
    ASSERT_NE(face, nullptr) << name;
    if (!face->isVisible()) continue;
    ++checked;
    const gui::FaceLayout layout = gui::faceLayout(face->cardFace(), QSizeF(face->size()));
    for (const QRectF& band : {layout.artist, layout.kind}) {
      const QRect onScreen = devicePixels(band.toRect().translated(face->pos()), ratio);
      const BandReading reading = readBand(shot, onScreen);
      EXPECT_GT(reading.letterPixels, 12 * ratio * ratio) << name;
      EXPECT_GE(gui::contrastRatio(Qt::black, reading.behind), 4.5) << name;
    }
  }
  EXPECT_GT(checked, 5);
}
