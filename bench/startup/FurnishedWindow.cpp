// The second yardstick of the start-up benchmark: the reference window furnished as the game
// furnishes its table, with the bundled fonts loaded and set as the game sets them
// (qt/Fonts), the window's icon, the artists' pictures and the card faces drawn from SVG and
// kept (qt/Pictures, qt/CardFaces), and the same warm-up after the first paint (qt/WarmUp);
// still no game. What the game takes beyond this is the game's own.

#include <QApplication>
#include <QFont>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "ReferenceTable.h"
#include "qt/Fonts.h"
#include "qt/PictureView.h"
#include "qt/Pictures.h"
#include "qt/WarmUp.h"

namespace {

using namespace canvora;

bool startsWithAny(const std::string& name, std::initializer_list<std::string_view> prefixes)
{
  for (std::string_view p : prefixes)
    if (name.rfind(p, 0) == 0) return true;
  return false;
}

// The face the game gives the widget of that control (MainWindow::makeWidget); none for the
// step buttons and the drawn shapes, which keep the style's.
std::optional<QFont> fontFor(const std::string& name, const gui::TableFonts& fonts)
{
  if (startsWithAny(name, {"BidButton", "BW_confirm", "CanSecond", "NoSecondCard", "AW_pass", "History"}))
    return fonts.control();
  if (startsWithAny(name, {"nameLbl("})) return fonts.seatName();
  if (startsWithAny(name, {"CardsInHandLbl(", "CardsBoughtLbl("})) return fonts.counter();
  if (startsWithAny(name, {"Label", "ValueLbl("})) return fonts.boxed();
  if (startsWithAny(name, {"AW_"})) return fonts.panel();
  if (name == "BidBox") return fonts.bidBox();
  if (name == "status") return fonts.status();
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  QMainWindow window;
  window.setWindowIcon(gui::programIcon());
  const gui::TableFonts& fonts = gui::tableFonts();
  QWidget* hand = nullptr;
  bench::Furnishing furnishing;
  furnishing.picture = [](const std::string& name, const Control& c, QWidget* table) -> QWidget* {
    auto* picture = new gui::PictureView(table);
    if (name.rfind("Image", 0) == 0)
      picture->setPicture(gui::artistPicturePath(name.back() - '0'));  // "Image1" .. "Image5"
    else
      picture->setCardFace(c.picture);
    return picture;
  };
  furnishing.dress = [&](const std::string& name, QWidget* w) {
    if (const std::optional<QFont> font = fontFor(name, fonts)) w->setFont(*font);
    if (name == "myHand(1)") hand = w;
  };
  QWidget* table = bench::buildReferenceWindow(window, initialBoard(), furnishing);
  if (hand) gui::warmUpAfterFirstPaint(*table, *hand);
  window.show();
  return app.exec();
}
