#pragma once
// The writes every step of play makes to what the table shows (the record's TableFacts).

#include <string>
#include <utility>

#include "model/Game.h"
#include "rules/DrawBoard.h"
#include "rules/ReplayPoints.h"

namespace canvora {

// What a phrase that ends the status line announces, where play goes by it.
constexpr StatusEnding endingOf(PhraseKind kind)
{
  if (kind == PhraseKind::Completion) return StatusEnding::Completion;
  if (kind == PhraseKind::EndsTheRound || kind == PhraseKind::SeatEndsRound) return StatusEnding::RoundEnd;
  return StatusEnding::Plain;
}

// The status line says nothing.
inline void clearStatus(Game& g)
{
  g.table.status.clear();
  g.table.statusEnding = StatusEnding::Plain;
}

// The status line goes on with `phrase`.
inline void announceMore(Game& g, Phrase phrase)
{
  g.table.statusEnding = endingOf(phrase.kind);
  g.table.status.push_back(std::move(phrase));
}

// The status line says `phrase` alone.
inline void announce(Game& g, Phrase phrase)
{
  g.table.status.clear();
  announceMore(g, std::move(phrase));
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
  const bool yes = g.dialogs->askYesNo(text);
  noteYesNo(g, yes);
  return yes;
}

}  // namespace canvora
