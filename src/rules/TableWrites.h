#pragma once
// The writes every step of play makes to what the table shows (the record's TableFacts).

#include <string>

#include "model/Game.h"
#include "rules/DrawBoard.h"

namespace canvora {

// The status line says `text`; `ending` names what its last words announce.
inline void announce(Game& g, std::string text, StatusEnding ending = StatusEnding::Plain)
{
  g.table.status = std::move(text);
  g.table.statusEnding = ending;
}

// The status line goes on with `text`.
inline void announceMore(Game& g, const std::string& text, StatusEnding ending = StatusEnding::Plain)
{
  g.table.status += text;
  g.table.statusEnding = ending;
}

// Play gives the focus to a control; the window moves its own focus only when play does.
inline void giveFocus(Game& g, std::string control)
{
  g.table.focus = std::move(control);
  g.board.aboutHasFocus = false;
  ++g.board.focusMoves;
}

inline void markSeller(Game& g, int seat, bool marked)
{
  if (seat >= 1 && seat <= SeatCount) g.table.sellerMarked[seat] = marked;
}

inline void openStepButtons(TableFacts& t, bool open) { t.stepButtonsOpen = open; }

// The box, the four steps, Bid and Pass.
inline void openBidControls(TableFacts& t, bool open)
{
  t.bidBoxOpen = t.stepButtonsOpen = t.bidOpen = t.passOpen = open;
}

// A message box, over the table as play has left it so far.
inline void tell(Game& g, const std::string& text)
{
  drawBoard(g);
  g.dialogs->message(text);
}

inline bool askYesNo(Game& g, const std::string& text)
{
  drawBoard(g);
  return g.dialogs->askYesNo(text);
}

}  // namespace canvora
