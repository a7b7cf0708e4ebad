/*
 * Draws the table's facts onto the board's controls. drawTable sets the tiles, hand, names,
 * values, standing, auction panel, status, history and focus from the TableFacts, and overwrites
 * every position that packing shifts, so redrawing the live board never compounds earlier moves.
 * drawBoard draws the live record and clears the act shown beside a seat. drawFrame draws a
 * recorded frame and shows its happening's act. boardKeepingWindow and redrawBoard rebuild from
 * the initial board, keeping window, about box, menus and focus state. playFault checks that the
 * live board equals a board drawn afresh, and scrambleCaptions garbles every caption.
 */
#include "rules/DrawBoard.h"

#include "model/BoardTexts.h"
#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/Consistency.h"
#include "model/LedgerWords.h"
#include "model/NumberForms.h"
#include "model/PanelWords.h"
#include "model/RuleNumbers.h"
#include "model/StatusWords.h"
#include "model/Texts.h"
#include "rules/AuctionLogWriter.h"

namespace canvora {
namespace {

// Tiles sit one pitch apart. Rows close in by half a pitch for each missing artist, keeping them
// centred.
constexpr int TilePitch = 56;
constexpr int HalfPitch = 28;

void placeTilesAtBase(Board& b)
{
  // Puts every tile and label back at its unpacked place, because packing only shifts positions
  // relatively and would drift if run twice on the same board.
  for (int k = 1; k <= ArtistCount; ++k) {
    auto& tiles = b.boughtTiles;
    tiles[1][k].top = tiles[3][k].top = 80 + TilePitch * k;
    b.CardsBoughtLbl[k].top = b.CardsBoughtLbl[10 + k].top = 88 + TilePitch * k;
    tiles[2][k].left = b.CardsBoughtLbl[5 + k].left = 224 + TilePitch * k;
    tiles[4][k].left = b.CardsBoughtLbl[15 + k].left = 88 + TilePitch * k;
  }
}

// A seat's column of tiles packs upwards over the artists it did not buy.
void packColumn(std::array<Control, 6>& tiles, Board& b, int labelBase, const std::array<Int, 6>& bought)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    const bool shown = bought[k] != 0;
    tiles[k].visible = b.CardsBoughtLbl[labelBase + k].visible = shown;
    if (shown) continue;
    // Each missing artist lifts every tile below it by one pitch. With artist 2 missing, tile 3
    // moves to where tile 2 would stand.
    for (int below = k + 1; below <= ArtistCount; ++below) {
      tiles[below].top -= TilePitch;
      b.CardsBoughtLbl[labelBase + below].top -= TilePitch;
    }
  }
}

// A seat's row of tiles closes in on its middle over the artists it did not buy; the hand
// marker, if any, keeps one pitch to the left of the first tile.
void packRow(std::array<Control, 6>& tiles, Board& b, int labelBase, const std::array<Int, 6>& bought, Control* marker,
             Control* markerLabel)
{
  for (int k = 1; k <= ArtistCount; ++k) {
    const bool shown = bought[k] != 0;
    tiles[k].visible = b.CardsBoughtLbl[labelBase + k].visible = shown;
    if (shown) continue;
    if (marker) {
      // The marker moves right half a pitch for each missing artist, keeping pace with the first
      // tile.
      marker->left += HalfPitch;
      markerLabel->left += HalfPitch;
    }
    // Tiles after the missing one move left and those before it move right, each by half a pitch.
    // With artist 3 missing, tiles 1 and 2 move right 28 and tiles 4 and up move left 28; the
    // hidden tile itself stays.
    for (int i = 1; i <= ArtistCount; ++i) {
      if (i == k) continue;
      const int shift = i > k ? -HalfPitch : HalfPitch;
      tiles[i].left += shift;
      b.CardsBoughtLbl[labelBase + i].left += shift;
    }
  }
}

void drawSeatTiles(const TableFacts& t, Board& b)
{
  // The marker is reset here because packRow moves it. Its place also depends on whether the seats
  // have been drawn yet.
  b.handMarker[2].left = b.CardsInHandLbl[2].left = t.seatsDrawn ? 224 : 364;
  placeTilesAtBase(b);
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int k = 1; k <= ArtistCount; ++k) {
      // Labels come five to a seat in one array: seat 1 uses labels 1..5 and seat 3 uses 11..15,
      // matching the labelBase each pack call gets.
      Control& label = b.CardsBoughtLbl[(seat - 1) * 5 + k];
      label.caption = t.seatsDrawn ? displayForm(t.boughtShown[seat][k]) : "";
      // Everything starts hidden. The pack calls then show only the tiles and labels of artists
      // bought.
      label.visible = b.boughtTiles[seat][k].visible = false;
    }
  // Only the last two characters of each hand count are shown.
  for (int s = 1; s <= 3; ++s) b.CardsInHandLbl[s].caption = t.seatsDrawn ? lastChars(t.handCountShown[s], 2) : "";
  if (!t.seatsDrawn) return;
  packColumn(b.boughtTiles[1], b, 0, t.boughtShown[1]);
  packColumn(b.boughtTiles[3], b, 10, t.boughtShown[3]);
  packRow(b.boughtTiles[2], b, 5, t.boughtShown[2], &b.handMarker[2], &b.CardsInHandLbl[2]);
  packRow(b.boughtTiles[4], b, 15, t.boughtShown[4], nullptr, nullptr);
}

void drawHand(const TableFacts& t, Board& b)
{
  for (int j = 1; j <= HandSlots; ++j) {
    Control& slot = b.myHand[j];
    const int card = t.handSlotCard[j];
    slot.visible = t.handSlotShown[j];
    // An empty slot, card 0, gets no picture and no tooltip.
    slot.picture = card == 0 ? 0 : cardFacePicture(artist(card), auctionKindOf(card));
    // A blank either side keeps the words off the tooltip's edge.
    slot.tooltip = card == 0 ? "" : " " + cardWords(auctionKindOf(card), artist(card)) + " ";
  }
}

void drawNames(const TableFacts& t, Board& b)
{
  for (int s = 1; s <= SeatCount; ++s) {
    const std::string name(SeatName[s]);
    const std::string money = std::to_string(t.moneyShown[s]);
    // The seat on the right is aligned to the table's edge: its money stands on the inner side.
    const TextTemplate& withMoney = s == 3 ? texts::board::SeatMoneyRight : texts::board::SeatMoney;
    b.nameLbl[s].caption = t.moneyBesideName[s] ? fill(withMoney, {{"seat", name}, {"money", money}}) : name;
    // The seller's name shows in red.
    b.nameLbl[s].color = t.sellerMarked[s] ? Colour::Red : Colour::White;
  }
}

void drawValues(const TableFacts& t, Board& b)
{
  for (int a = 1; a <= ArtistCount; ++a)
    for (int r = 1; r <= RoundCount; ++r) {
      const int value = t.valueShown[a][r];
      // Four labels per artist, one per round: artist 2's round-3 value goes to label 7. A value
      // of 0 leaves the label blank.
      b.ValueLbl[(a - 1) * 4 + r].caption = value == 0 ? "" : std::to_string(value);
    }
}

// Under each artist header: its paintings sold this round, as the seats' tiles count them,
// and the sum of its values-board row; nothing before the seats are first drawn.
void drawStanding(const TableFacts& t, Board& b)
{
  for (int a = 1; a <= ArtistCount; ++a) {
    const int sold = soldShown(t, a);
    Control& soldLbl = b.SoldLbl[a];
    Control& worthLbl = b.WorthLbl[a];
    soldLbl.visible = worthLbl.visible = t.seatsDrawn;
    soldLbl.caption =
        t.seatsDrawn
            ? fill(texts::board::Sold, {{"sold", std::to_string(sold)}, {"limit", std::to_string(SoldBeforeRoundEnds)}})
            : "";
    // Red once the next painting of the artist offered ends the round.
    soldLbl.color = t.seatsDrawn && sold >= SoldBeforeRoundEnds ? Colour::Red : Colour::Black;
    worthLbl.caption =
        t.seatsDrawn ? fill(texts::board::Total, {{"total", std::to_string(valuesShownSoFar(t, a))}}) : "";
  }
}

void drawLotFace(Control& face, Int card, bool shown)
{
  face.visible = shown;
  face.picture = card == 0 ? 0 : cardFacePicture(artist(card), auctionKindOf(card));
}

void drawAuctionPanel(const TableFacts& t, Board& b)
{
  namespace words = texts::panel;
  b.AW_ArtName.caption = panelLineWords(t.panel.artist);
  b.AW_AucType.caption = panelLineWords(t.panel.kind);
  b.AW_Seller.caption = panelLineWords(t.panel.seller);
  b.AW_High.caption = panelLineWords(t.panel.high);
  drawLotFace(b.BidPic, t.lotFaceCard[0], t.lotFaceShown[0]);
  drawLotFace(b.BidPicDub, t.lotFaceCard[1], t.lotFaceShown[1]);
  b.BidBox.caption = bidBoxWords(t.bidEntry);
  b.BidBox.enabled = t.bidBoxOpen;
  b.bidUP.enabled = b.bidDOWN.enabled = b.BidUPUP.enabled = b.BidDOWNDOWN.enabled = t.stepButtonsOpen;
  b.BidButton.caption = fill(t.standing == BidStanding::Bid ? words::Cancel : words::Bid);
  b.BidButton.enabled = t.bidOpen;
  b.AW_pass.caption = fill(t.standing == BidStanding::Pass ? words::Cancel : words::Pass);
  b.AW_pass.enabled = t.passOpen;
  b.BW_confirm.caption = confirmWords(t.confirm, t.historyShown);
  b.BW_confirm.enabled = t.confirmOpen;
  b.NoSecondCard.visible = t.noSecondCardShown;
  b.CanSecond.visible = t.cancelDoubleShown;
  // The home position comes from a fresh initial board, built once. Slot 0 puts the button there;
  // any other slot puts it at that hand image.
  static const Control home = initialBoard().CanSecond;
  const Control& beside = t.cancelDoubleSlot == 0 ? home : b.myHand[t.cancelDoubleSlot];
  b.CanSecond.left = beside.left;
  b.CanSecond.top = beside.top;
}

void drawTable(const TableFacts& t, Board& b)
{
  drawSeatTiles(t, b);
  drawHand(t, b);
  drawNames(t, b);
  drawValues(t, b);
  drawStanding(t, b);
  drawAuctionPanel(t, b);
  b.status.caption = statusWords(t.status);
  b.History.caption = historyText(t.history);
  b.History.visible = t.historyShown;
  // The about box's OK button takes the focus while the about box has it; otherwise the table's
  // focus is used.
  b.focus = b.aboutHasFocus ? "frmAbout.cmdOK" : t.focus;
}

}  // namespace

void drawBoard(const GameRecord& r, Board& b)
{
  drawTable(r.table, b);
  // A live draw shows no act beside any seat.
  b.act = {};
}

void drawFrame(const TableFrame& frame, Board& b)
{
  drawTable(frame.table, b);
  // A frame shows its happening's act beside that seat, or nothing when actWords gives nothing.
  b.act = {frame.happening.seat, actWords(frame.happening)};
}

void drawBoard(Game& g)
{
  drawBoard(g, g.board);
  // Garbling runs after every draw, so captions stay garbled while captionsScrambled is set.
  if (g.captionsScrambled) scrambleCaptions(g.board);
}

Board boardKeepingWindow(const Board& live)
{
  // Every control starts from its initial state, so nothing left over from the live board affects
  // the draw. Only window and menu state, which drawing never sets, is carried over.
  Board fresh = initialBoard();
  fresh.window = live.window;
  fresh.about = live.about;
  for (Control Board::*menu : {&Board::mnuGame, &Board::menuStartNewGame, &Board::sepbar2, &Board::leave,
                               &Board::mnuHelp, &Board::mnuRunReadme, &Board::sepbar1, &Board::mnuAbout})
    fresh.*menu = live.*menu;
  fresh.focusMoves = live.focusMoves;
  fresh.aboutHasFocus = live.aboutHasFocus;
  return fresh;
}

void redrawBoard(Game& g)
{
  g.board = boardKeepingWindow(g.board);
  drawBoard(g);
}

}  // namespace canvora

namespace canvora {

std::string boardDrawnAfreshFault(const Game& g)
{
  const Board& live = g.board;
  Board fresh = boardKeepingWindow(live);
  // The board is drawn from a copy of the game as a record, so the check runs on the same facts
  // the live board was drawn from.
  const GameRecord copy = g;
  drawBoard(copy, fresh);
  // The focus is compared first and returned on its own.
  if (fresh.focus != live.focus) return "the focus drawn afresh is '" + fresh.focus + "', not '" + live.focus + "'";
  std::string fault;
  forEachControl(live, [&](const std::string& name, const Control& shown) {
    // Only the first difference is reported; later controls are skipped once a fault is found.
    if (!fault.empty()) return;
    const Control* drawn = findControl(fresh, name);
    // A control missing from the fresh board, or identical on both, raises nothing.
    if (!drawn || *drawn == shown) return;
    fault = name + " drawn afresh shows '" + drawn->caption + "' (" + (drawn->enabled ? "enabled" : "disabled") + ", " +
            (drawn->visible ? "visible" : "hidden") + " at " + std::to_string(drawn->left) + "," +
            std::to_string(drawn->top) + ", picture " + std::to_string(drawn->picture) + ", tooltip '" +
            drawn->tooltip + "'), not '" + shown.caption + "' (" + (shown.enabled ? "enabled" : "disabled") + ", " +
            (shown.visible ? "visible" : "hidden") + " at " + std::to_string(shown.left) + "," +
            std::to_string(shown.top) + ", picture " + std::to_string(shown.picture) + ", tooltip '" + shown.tooltip +
            "')";
  });
  return fault;
}

std::string playFault(const Game& g)
{
  if (std::string fault = consistencyFault(g); !fault.empty()) return fault;
  // Consistency faults come first. Scrambled captions can never match a fresh draw, so the board
  // check is skipped while they are in force.
  return g.captionsScrambled ? std::string() : boardDrawnAfreshFault(g);
}

void scrambleCaptions(Board& b)
{
  // Words play once read its state by, so that reading any caption now goes wrong.
  static const std::string misleading = "~ Cancel ends the round. completes it. ";
  forEachControl(b, [](const std::string&, Control& c) {
    // A control the drawing leaves alone keeps its garbled caption: garbling it again would
    // only make it longer with every event.
    if (c.caption.ends_with(misleading)) return;
    // The caption is reversed, then wrapped with a leading tilde and the misleading tail.
    std::string garbled(c.caption.rbegin(), c.caption.rend());
    c.caption = "~" + garbled + misleading;
  });
}

}  // namespace canvora
