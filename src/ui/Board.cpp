/*
 * Builds the starting window: every control's caption, place, size and colour. Seat tiles, hand
 * slots and bid pictures start hidden, and the bid controls start disabled. visitAll walks every
 * control in one fixed order under names such as "myHand(3)" or "frmAbout.cmdOK", and findControl
 * matches against those names. Because visitAll is a template, the same walk serves both the
 * changing and the read-only forEachControl.
 */
#include "ui/Board.h"

#include "game/Catalogue.h"
#include "game/GameRecord.h"

namespace canvora {
namespace {

// Colour defaults to black. The control is returned by value, so hidden and disabled can wrap a
// freshly made one.
Control make(std::string caption, int left, int top, int width, int height, std::string colour = Colour::Black)
{
  Control c;
  c.caption = std::move(caption);
  c.place(left, top, width, height);
  c.color = std::move(colour);
  return c;
}

Control hidden(Control c)
{
  c.visible = false;
  return c;
}

Control disabled(Control c)
{
  c.enabled = false;
  return c;
}

// Menu items get a zero place; only the caption and shortcut are set.
Control menuItem(std::string caption, std::string shortcut = {})
{
  Control c = make(std::move(caption), 0, 0, 0, 0);
  c.shortcut = std::move(shortcut);
  return c;
}

// Columns a (left 32) and c (left 696) run down from top 136, and rows b (top 40) and d (top 440)
// run rightward. Tiles are 56 apart, each with its count label 8 below. Labels 1-5, 6-10, 11-15
// and 16-20 follow a, b, c and d, the same blocks setupboard packs.
void placeSeatTiles(Board& b)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    const int tile = cardFacePicture(k, 0);
    b.a[k] = hidden(make("", 32, 80 + 56 * k, 49, 49));
    b.CardsBoughtLbl[k] = hidden(make("", 32, 88 + 56 * k, 41, 33));
    b.b[k] = hidden(make("", 224 + 56 * k, 40, 49, 49));
    b.CardsBoughtLbl[5 + k] = hidden(make("", 224 + 56 * k, 48, 41, 33));
    b.c[k] = hidden(make("", 696, 80 + 56 * k, 49, 49));
    b.CardsBoughtLbl[10 + k] = hidden(make("", 696, 88 + 56 * k, 41, 33));
    b.d[k] = hidden(make("", 88 + 56 * k, 440, 49, 49));
    b.CardsBoughtLbl[15 + k] = hidden(make("", 88 + 56 * k, 448, 41, 33));
    b.a[k].picture = b.b[k].picture = b.c[k].picture = b.d[k].picture = tile;
  }
}

void placeValuesBoard(Board& b)
{
  Control* headers[] = {&b.Label2, &b.Label3, &b.Label4, &b.Label5, &b.Label6};
  Control* pictures[] = {&b.Image1, &b.Image2, &b.Image3, &b.Image4, &b.Image5};
  const char* headerText[] = {"Ambrell", "Tuvo", "Marisel.", "Dervik", "Zephyl"};
  for (int a = 1; a <= ArtistCount; ++a) {
    // Artist columns are 112 apart starting at left 112, so artist 5 starts at 560.
    const int left = 112 + 112 * (a - 1);
    *headers[a - 1] = make(headerText[a - 1], left, 96, 105, 25);
    *pictures[a - 1] = make("", left, 128, 105, 147);
    // Each artist's value labels form one block at index (a - 1) * 4 + r. For example, artist 2 in
    // round 3 uses index 7, at top 344.
    for (int r = 1; r <= RoundCount; ++r) b.ValueLbl[(a - 1) * 4 + r] = make("", left, 280 + 32 * (r - 1), 105, 25);
  }
}

void placeAuctionPanel(Board& b)
{
  b.Shape1 = make("", 560, 416, 209, 193);
  b.AW_ArtName = make("Artist", 568, 424, 193, 33, Colour::White);
  b.AW_AucType = make("Auction Type", 568, 440, 193, 33, Colour::White);
  b.AW_Seller = make("Seller:", 568, 456, 193, 33, Colour::White);
  b.AW_High = make("High:", 568, 472, 193, 33, Colour::White);
  // Every bid control starts disabled, both bid pictures start hidden, and the bid box's caption
  // starts at "0".
  b.BidUPUP = disabled(make("", 568, 503, 17, 18));
  b.BidDOWNDOWN = disabled(make("", 568, 522, 17, 18));
  b.BidBox = disabled(make("0", 584, 501, 57, 38));
  b.bidUP = disabled(make("", 640, 503, 17, 18));
  b.bidDOWN = disabled(make("", 640, 522, 17, 18));
  b.BidPic = hidden(make("", 664, 496, 49, 49));
  b.BidPicDub = hidden(make("", 664, 552, 49, 49));
  b.BidButton = disabled(make("Bid", 720, 496, 41, 49));
  b.AW_pass = disabled(make("Pass", 720, 552, 41, 49));
  b.BW_confirm = disabled(make("Confirm Bid", 568, 552, 89, 49));
  b.CanSecond = hidden(make("Cancel Double", 472, 424, 49, 49));
  b.NoSecondCard = hidden(make("No Second Card", 480, 560, 49, 49));
}

AboutBox initialAboutBox()
{
  AboutBox box;
  box.frmAbout = hidden(make("About Canvora", 0, 0, AboutWidth, AboutHeight));
  box.Image1 = make("", 16, 16, 32, 32);
  box.lblTitle = make("Canvora", 70, 16, 259, 32);
  box.lblVersion = make("Version 1.0.1", 70, 52, 259, 15);
  box.lblDescription = make(
      "A card game of painting auctions: trade against three computer dealers "
      "over four rounds and finish with the most money.",
      70, 75, 259, 78);
  // Two rules one pixel apart, grey then white, run across the box above the disclaimer and the OK
  // button.
  box.Line1[1] = make("", 6, 163, 371, 1, "#808080");
  box.Line1[0] = make("", 7, 164, 370, 2, Colour::White);
  box.lblDisclaimer = make("Questions and reports: the Canvora project's issue tracker.", 16, 176, 258, 23);
  box.cmdOK = make("OK", 283, 175, 84, 23);
  return box;
}

}  // namespace

Board initialBoard()
{
  Board b;
  b.window = make("Canvora", 0, 0, MainWindowWidth, MainWindowHeight);
  b.nameLbl[1] = make("Axel", 32, 48, 145, 33, Colour::White);
  b.nameLbl[2] = make("Beatrix", 280, 8, 217, 33, Colour::White);
  b.nameLbl[3] = make("Clemens", 600, 48, 169, 33, Colour::White);
  b.nameLbl[4] = make("Doris", 200, 408, 161, 33, Colour::White);
  b.Shape4 = make("", 32, 80, 49, 49);
  b.CardsInHandLbl[1] = make("", 32, 88, 41, 33);
  b.bShape = make("", 364, 40, 49, 49);
  b.CardsInHandLbl[2] = make("", 364, 48, 41, 33);
  b.Shape3 = make("", 696, 80, 49, 49);
  b.CardsInHandLbl[3] = make("", 696, 88, 41, 33);
  placeSeatTiles(b);
  for (int j = 1; j <= 17; ++j) {
    const bool odd = j % 2 == 1;
    // Hand slots alternate between two rows 56 apart: odd j at top 504, even j at top 560. Each
    // pair shares a left, so slots 3 and 4 both sit at 88, and the 17 slots fill nine columns.
    b.myHand[j] = hidden(make("", odd ? 32 + 28 * (j - 1) : 32 + 28 * (j - 2), odd ? 504 : 560, 49, 49));
  }
  b.Line1 = make("", 32, 496, 496, 1, Colour::White);
  placeValuesBoard(b);
  placeAuctionPanel(b);
  b.status = make("", -8, 616, 793, 33);
  b.History = hidden(make("", 120, 136, 537, 129));
  b.mnuGame = menuItem("&Game");
  b.menuStartNewGame = menuItem("&New Game", "F5");
  b.sepbar2 = menuItem("-");
  b.leave = menuItem("E&xit");
  b.mnuHelp = menuItem("&Help");
  b.mnuRunReadme = menuItem("&How to play Canvora", "F1");
  b.sepbar1 = menuItem("-");
  b.mnuAbout = menuItem("&About");
  b.about = initialAboutBox();
  return b;
}

namespace {

template <class BoardT, class Visit>
void visitAll(BoardT& b, Visit&& visit)
{
  // Array members are named with their 1-based index in parentheses, such as "CardsBoughtLbl(7)",
  // over the ranges initialBoard fills.
  auto each = [&](const std::string& name, auto& array, int first, int last) {
    for (int i = first; i <= last; ++i) visit(name + "(" + std::to_string(i) + ")", array[i]);
  };
  visit("window", b.window);
  each("nameLbl", b.nameLbl, 1, 4);
  visit("Shape4", b.Shape4);
  visit("bShape", b.bShape);
  visit("Shape3", b.Shape3);
  each("CardsInHandLbl", b.CardsInHandLbl, 1, 3);
  each("a", b.a, 1, 5);
  each("b", b.b, 1, 5);
  each("c", b.c, 1, 5);
  each("d", b.d, 1, 5);
  each("CardsBoughtLbl", b.CardsBoughtLbl, 1, 20);
  each("myHand", b.myHand, 1, 17);
  visit("Line1", b.Line1);
  visit("Label2", b.Label2);
  visit("Label3", b.Label3);
  visit("Label4", b.Label4);
  visit("Label5", b.Label5);
  visit("Label6", b.Label6);
  visit("Image1", b.Image1);
  visit("Image2", b.Image2);
  visit("Image3", b.Image3);
  visit("Image4", b.Image4);
  visit("Image5", b.Image5);
  each("ValueLbl", b.ValueLbl, 1, 20);
  visit("Shape1", b.Shape1);
  visit("AW_ArtName", b.AW_ArtName);
  visit("AW_AucType", b.AW_AucType);
  visit("AW_Seller", b.AW_Seller);
  visit("AW_High", b.AW_High);
  visit("BidUPUP", b.BidUPUP);
  visit("BidDOWNDOWN", b.BidDOWNDOWN);
  visit("BidBox", b.BidBox);
  visit("bidUP", b.bidUP);
  visit("bidDOWN", b.bidDOWN);
  visit("BidPic", b.BidPic);
  visit("BidPicDub", b.BidPicDub);
  visit("BidButton", b.BidButton);
  visit("AW_pass", b.AW_pass);
  visit("BW_confirm", b.BW_confirm);
  visit("CanSecond", b.CanSecond);
  visit("NoSecondCard", b.NoSecondCard);
  visit("status", b.status);
  visit("History", b.History);
  visit("mnuGame", b.mnuGame);
  visit("menuStartNewGame", b.menuStartNewGame);
  visit("sepbar2", b.sepbar2);
  visit("leave", b.leave);
  visit("mnuHelp", b.mnuHelp);
  visit("mnuRunReadme", b.mnuRunReadme);
  visit("sepbar1", b.sepbar1);
  visit("mnuAbout", b.mnuAbout);
  // About-box controls carry the "frmAbout." prefix, so names such as Image1 and Line1 do not
  // clash with the main window's.
  visit("frmAbout", b.about.frmAbout);
  visit("frmAbout.Image1", b.about.Image1);
  visit("frmAbout.lblTitle", b.about.lblTitle);
  visit("frmAbout.lblVersion", b.about.lblVersion);
  visit("frmAbout.lblDescription", b.about.lblDescription);
  visit("frmAbout.Line1(0)", b.about.Line1[0]);
  visit("frmAbout.Line1(1)", b.about.Line1[1]);
  visit("frmAbout.lblDisclaimer", b.about.lblDisclaimer);
  visit("frmAbout.cmdOK", b.about.cmdOK);
}

}  // namespace

void forEachControl(Board& board, const std::function<void(const std::string&, Control&)>& visit)
{
  visitAll(board, visit);
}

// The same walk and names as the changing overload, handing out read-only controls.
void forEachControl(const Board& board, const std::function<void(const std::string&, const Control&)>& visit)
{
  visitAll(board, visit);
}

// Walks every control and keeps the first whose name matches exactly. The walk never stops early,
// and an unknown name returns nullptr.
Control* findControl(Board& board, const std::string& name)
{
  Control* found = nullptr;
  forEachControl(board, [&](const std::string& n, Control& c) {
    if (!found && n == name) found = &c;
  });
  return found;
}

}  // namespace canvora
