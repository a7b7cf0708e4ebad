#pragma once
// The main window, its menus and the About box as data. Control arrays keep the
// window's own indices; slot 0 of a 1-based array is unused.

#include <array>
#include <functional>
#include <string>

#include "model/Control.h"

namespace canvora {

constexpr int MainWindowWidth = 776;
constexpr int MainWindowHeight = 646;
constexpr int AboutWidth = 382;
constexpr int AboutHeight = 206;
// The bid box takes at most three typed characters; the game itself may write more.
constexpr int BidBoxTypedLength = 3;

struct AboutBox {
  Control frmAbout;  // the dialog itself: caption, visible, place
  Control Image1, lblTitle, lblVersion, lblDescription, lblDisclaimer, cmdOK;
  std::array<Control, 2> Line1;  // 0 the white line, 1 the grey line of the etched separator
};

// In a frame of the computers' moves, the seat that acted and what it did, in a few words;
// none on the live table. Not a control of the game: the dump and the driver know nothing of it.
struct ActMark {
  int seat = 0;
  std::string words;

  bool operator==(const ActMark&) const = default;
};

struct Board {
  Control window;  // caption and outer place of the main window
  std::array<Control, 5> nameLbl;
  // The card back under each computer seat's hand count, seats 1..3: the window's Shape4,
  // bShape and Shape3.
  std::array<Control, 4> handMarker;
  std::array<Control, 4> CardsInHandLbl;
  // [seat 1..4][artist 1..5]: the tile of each artist a seat bought this round, under its
  // count in CardsBoughtLbl; the window's a, b, c and d.
  std::array<std::array<Control, 6>, 5> boughtTiles;
  std::array<Control, 21> CardsBoughtLbl;
  std::array<Control, 18> myHand;
  Control Line1;
  // [artist 1..5]: the artists' names over the values board, the window's Label2..Label6.
  std::array<Control, 6> artistHeader;
  Control Image1, Image2, Image3, Image4, Image5;
  std::array<Control, 21> ValueLbl;
  // [artist 1..5]: a line under each artist header, over the top of its picture's frame: its
  // paintings sold this round against the four after which the next one offered ends the
  // round, and the sum of its values so far.
  std::array<Control, 6> SoldLbl;
  std::array<Control, 6> WorthLbl;
  Control Shape1, AW_ArtName, AW_AucType, AW_Seller, AW_High;
  Control BidUPUP, BidDOWNDOWN, BidBox, bidUP, bidDOWN;
  Control BidPic, BidPicDub, BidButton, AW_pass, BW_confirm, CanSecond, NoSecondCard;
  Control status, History;
  Control mnuGame, menuStartNewGame, sepbar2, leave, mnuHelp, mnuRunReadme, sepbar1, mnuAbout;
  AboutBox about;
  // The control play last gave the focus. The window moves its focus only when play moves
  // it, so it counts the moves: between two of them the focus stays where the player put it.
  std::string focus;
  unsigned focusMoves = 0;
  // The About box's OK took the focus when the box opened, and keeps it until the box closes
  // or play moves the focus; then it is back where play put it. The window's, not the game's.
  bool aboutHasFocus = false;
  ActMark act;
};

// The board as the window shows it before any game: every control at its place.
Board initialBoard();
// The About box's title, the game's name and its version, as the box shows them when it opens.
void writeAboutCaptions(AboutBox& box);

// Every control with its name as the driver and the Qt layer spell it: "nameLbl(1)",
// "myHand(17)", "BW_confirm", "frmAbout.cmdOK", in a fixed order.
void forEachControl(Board& board, const std::function<void(const std::string&, Control&)>& visit);
void forEachControl(const Board& board, const std::function<void(const std::string&, const Control&)>& visit);
Control* findControl(Board& board, const std::string& name);

}  // namespace canvora
