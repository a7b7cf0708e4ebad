#pragma once
// What the table shows, kept as facts in the record: the rules write these, never the
// controls, and one function (rules/DrawBoard) draws every game control from them. Where
// the rules redraw a display only at set moments (the seat displays after a sale, not
// after a round's end), the facts keep what the last redraw showed, so the table stays as
// the rules leave it. Tables keep the game's 1-based indices.

#include <array>
#include <cstdint>
#include <string>

#include "model/PanelFacts.h"
#include "model/Phrase.h"
#include "model/SalesLedger.h"

namespace canvora {

using Int = std::int16_t;

// Doris pressed Bid or Pass and it stands, its button offering Cancel, until Confirm or Cancel.
enum class BidStanding : Int { None = 0, Bid = 1, Pass = 2 };

// What the status line's last words announce, where play goes by them.
enum class StatusEnding : Int {
  Plain = 0,
  Completion = 1,  // a seat completes a lone double: the sale's words follow it
  RoundEnd = 2,    // the offer ends the round: the round's end keeps the words
};

struct TableFacts {
  // The status line's phrases, and what its last words announce.
  Phrases status;
  StatusEnding statusEnding = StatusEnding::Plain;
  // The sales history as written so far, and whether Confirm has shown it.
  HistoryFacts history;
  bool historyShown = false;
  // The bid box: Doris's amount, and what she typed since the rules wrote it.
  BidBoxFacts bidEntry;
  BidStanding standing = BidStanding::None;
  // The auction panel's four lines.
  PanelLines panel;
  // The lot's faces: the card each shows (kept while hidden) and whether it shows.
  std::array<Int, 2> lotFaceCard{};
  std::array<bool, 2> lotFaceShown{};
  // Which of Doris's controls take input.
  bool bidBoxOpen = false;
  bool stepButtonsOpen = false;
  bool bidOpen = false;
  bool passOpen = false;
  bool confirmOpen = false;
  ConfirmCaption confirm;
  // The double's buttons: No Second Card, and Cancel Double beside the hand image it was
  // offered from (0 at its own place).
  bool noSecondCardShown = false;
  bool cancelDoubleShown = false;
  Int cancelDoubleSlot = 0;
  // The seat displays as the last redraw of them left them; nothing of them shows before it.
  bool seatsDrawn = false;
  std::array<Int, 4> handCountShown{};              // seats 1..3
  std::array<std::array<Int, 6>, 5> boughtShown{};  // [seat][artist], this round
  std::array<Int, 18> handSlotCard{};               // the card each hand image last showed
  std::array<bool, 18> handSlotShown{};
  // A seat's money beside its name (Doris's after every redraw, everyone's at the end).
  std::array<Int, 5> moneyShown{};
  std::array<bool, 5> moneyBesideName{};
  std::array<bool, 5> sellerMarked{};              // the seat offering, in red
  std::array<std::array<Int, 5>, 6> valueShown{};  // [artist][round], 0 blank
  // The control play gave the focus last ("" for none).
  std::string focus;

  bool operator==(const TableFacts&) const = default;
};

// The number of the auction kind the panel names, 0 while it names none.
inline int kindOnOffer(const TableFacts& t) { return kindNamed(t.panel.kind); }

// The round's standing of artist a as the table shows it: its paintings sold this round, as
// the seats' tiles count them, and the sum of its values-board row.
inline int soldShown(const TableFacts& t, int a)
{
  int sold = 0;
  for (const auto& seat : t.boughtShown) sold += seat[a];
  return sold;
}
inline int valuesShownSoFar(const TableFacts& t, int a)
{
  int total = 0;
  for (const Int value : t.valueShown[a]) total += value;
  return total;
}

}  // namespace canvora
