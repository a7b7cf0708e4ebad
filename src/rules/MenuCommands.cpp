/*
 * Handles the menu commands: a new game, a request to quit, the rules text, and opening and
 * closing the About box.
 */
#include "rules/MenuCommands.h"

#include "model/NumberForms.h"
#include "rules/Lifecycle.h"
#include "rules/TableWrites.h"

namespace canvora {

void menuStartNewGame_Click(Game& g) { NewGame(g); }

void leave_Click(Game& g) { g.exitRequested = true; }

void mnuRunReadme_Click(Game& g) { g.shell->openRulesText(); }

void mnuAbout_Click(Game& g)
{
  AboutBox& box = g.board.about;
  if (box.frmAbout.visible) return;  // already open: no second box, no new place
  const Control& main = g.board.window;
  writeAboutCaptions(box);
  // The box is centred across the main window and placed a third of the way down. For example, a
  // 600-wide window and a 300-wide box put the box 150 in from the window's left edge.
  box.frmAbout.left = main.left + static_cast<int>(bankersRound((main.width - box.frmAbout.width) / 2.0));
  box.frmAbout.top = main.top + static_cast<int>(bankersRound((main.height - box.frmAbout.height) / 3.0));
  box.frmAbout.visible = true;
  g.board.aboutHasFocus = true;
  // Counts the focus change.
  ++g.board.focusMoves;
}

void cmdOK_Click(Game& g)
{
  g.board.about.frmAbout.visible = false;
  g.board.aboutHasFocus = false;
}

}  // namespace canvora
