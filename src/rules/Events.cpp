/*
 * Routes a player's input to the game's handlers the way the window delivers it. Each entry point
 * draws the board from the record, asks takesInput whether the target control is visible and
 * enabled, runs the handler inside a HandlerReplayed scope that carries the event, then draws the
 * board again so the handler's effect shows. ClickTargets maps each name a script may click to the
 * board's name for that control and to its handler. Typing a string of keys is built from repeated
 * single-text changes.
 */
#include "rules/Events.h"

#include <array>

#include "rules/BidEntry.h"
#include "rules/Confirm.h"
#include "rules/DoubleAuction.h"
#include "rules/DrawBoard.h"
#include "rules/HandClicks.h"
#include "rules/MenuCommands.h"
#include "rules/ReplayPoints.h"

namespace canvora {
namespace {

// One clickable control: the name a script uses, the name takesInput looks up on the board, and
// the click handler.
struct ClickTarget {
  std::string_view name;     // as a script names it
  std::string_view control;  // as forEachControl names it
  void (*handler)(Game&);
};

// The names differ from one another, so clickControl matches at most one entry. Only cmdOK has a
// board name that differs from its script name, because it sits in the About box.
constexpr std::array<ClickTarget, 14> ClickTargets = {{
    {"BW_confirm", "BW_confirm", BW_confirm_Click},
    {"BidButton", "BidButton", BidButton_Click},
    {"AW_pass", "AW_pass", AW_pass_Click},
    {"bidUP", "bidUP", bidUP_Click},
    {"bidDOWN", "bidDOWN", bidDOWN_Click},
    {"BidUPUP", "BidUPUP", BidUPUP_Click},
    {"BidDOWNDOWN", "BidDOWNDOWN", BidDOWNDOWN_Click},
    {"NoSecondCard", "NoSecondCard", NoSecondCard_Click},
    {"CanSecond", "CanSecond", CanSecond_Click},
    {"menuStartNewGame", "menuStartNewGame", menuStartNewGame_Click},
    {"leave", "leave", leave_Click},
    {"mnuRunReadme", "mnuRunReadme", mnuRunReadme_Click},
    {"mnuAbout", "mnuAbout", mnuAbout_Click},
    {"cmdOK", "frmAbout.cmdOK", cmdOK_Click},
}};

}  // namespace

// A name that finds no control on the board counts like a hidden one and takes no input.
bool takesInput(Game& g, std::string_view controlName)
{
  const Control* c = findControl(g.board, std::string(controlName));
  if (!c || !c->visible || !c->enabled) return false;
  // The About box's controls exist only while the box is open; the box is modeless.
  return !controlName.starts_with("frmAbout.") || g.board.about.frmAbout.visible;
}

InputResult clickControl(Game& g, std::string_view name)
{
  for (const ClickTarget& target : ClickTargets) {
    if (target.name != name) continue;
    // Drawing first makes the visible and enabled flags that takesInput reads follow the record as
    // it stands now.
    drawBoard(g);
    if (!takesInput(g, target.control)) return InputResult::Ignored;
    {
      // The inner block ends this object's scope as soon as the handler returns, before the board
      // is drawn again.
      const HandlerReplayed replayed(g, {PlayerEvent::Kind::Click, std::string(name)});
      target.handler(g);
    }
    drawBoard(g);
    return InputResult::Handled;
  }
  return InputResult::UnknownControl;
}

InputResult doubleClickHand(Game& g, int k)
{
  // An index outside 1..HandSlots names no control at all, so it is UnknownControl rather than
  // Ignored; k = 0 gives UnknownControl.
  if (k < 1 || k > HandSlots) return InputResult::UnknownControl;
  drawBoard(g);
  // The board names hand images by index: k = 3 looks up "myHand(3)".
  if (!takesInput(g, "myHand(" + std::to_string(k) + ")")) return InputResult::Ignored;
  {
    const HandlerReplayed replayed(g, {PlayerEvent::Kind::DoubleClick, {}, k});
    myHand_DblClick(g, k);
  }
  drawBoard(g);
  return InputResult::Handled;
}

InputResult typeIntoBidBox(Game& g, const std::string& text)
{
  drawBoard(g);
  if (!takesInput(g, "BidBox")) return InputResult::Ignored;
  {
    const HandlerReplayed replayed(g, {PlayerEvent::Kind::Type, text});
    BidBox_Change(g, text);
  }
  drawBoard(g);
  return InputResult::Handled;
}

InputResult typeKeysIntoBidBox(Game& g, std::string_view keys)
{
  // Emptying the box stands for selecting all of it. If the box takes no input, no key is typed.
  if (typeIntoBidBox(g, "") != InputResult::Handled) return InputResult::Ignored;
  // The box's text as the keyboard meets it: what was typed so far, as the filter left it.
  const auto typed = [&g] { return g.table.bidEntry.typed.value_or(""); };
  for (const char key : keys) {
    // A full box ignores the key; the filter only ever shortens, so it stays full.
    if (typed().size() >= BidBoxTypedLength) break;
    // The text is read again before each key because the change handler's filter may have
    // shortened it. Later keys that are ignored still leave the result Handled.
    typeIntoBidBox(g, typed() + key);
  }
  return InputResult::Handled;
}

InputResult releaseKeyInBidBox(Game& g, int keyCode)
{
  drawBoard(g);
  if (!takesInput(g, "BidBox")) return InputResult::Ignored;
  {
    const HandlerReplayed replayed(g, {PlayerEvent::Kind::KeyUp, {}, keyCode});
    BidBox_KeyUp(g, keyCode);
  }
  drawBoard(g);
  return InputResult::Handled;
}

}  // namespace canvora
