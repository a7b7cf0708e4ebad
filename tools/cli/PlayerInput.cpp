#include "PlayerInput.h"

#include <array>
#include <string>

#include "auction/Confirm.h"
#include "auction/HandClicks.h"
#include "ui/MenuCommands.h"

namespace canvora::cli {
namespace {

using Handler = void (*)(Game&);

struct Clickable {
  std::string_view name;     // as the script spells it
  std::string_view control;  // as forEachControl names it
  Handler handler;           // nullptr while the control has no handler yet
};

// The About box is modal: while it shows, only its own controls take input.
bool aboutOpen(const Board& b) { return b.about.frmAbout.visible; }
bool isAboutControl(std::string_view control) { return control.starts_with("frmAbout."); }

const std::array<Clickable, 12> Clickables = {{
    {"BW_confirm", "BW_confirm", BW_confirm_Click},
    {"BidButton", "BidButton", nullptr},
    {"AW_pass", "AW_pass", nullptr},
    {"bidUP", "bidUP", nullptr},
    {"bidDOWN", "bidDOWN", nullptr},
    {"BidUPUP", "BidUPUP", nullptr},
    {"BidDOWNDOWN", "BidDOWNDOWN", nullptr},
    {"NoSecondCard", "NoSecondCard", nullptr},
    {"CanSecond", "CanSecond", nullptr},
    {"mnuRunReadme", "mnuRunReadme", mnuRunReadme_Click},
    {"mnuAbout", "mnuAbout", mnuAbout_Click},
    {"cmdOK", "frmAbout.cmdOK", cmdOK_Click},
}};

// BidBox has no change or key-up handler yet; these become its handlers.
constexpr Handler BidBoxChange = nullptr;
constexpr void (*BidBoxKeyUp)(Game&, int) = nullptr;

const Clickable& clickable(std::string_view name)
{
  for (const Clickable& c : Clickables)
    if (c.name == name) return c;
  throw ScriptError("unknown control '" + std::string(name) + "'");
}

bool takesInput(Board& b, std::string_view controlName)
{
  const Control* c = findControl(b, std::string(controlName));
  if (!c || !c->visible || !c->enabled) return false;
  return isAboutControl(controlName) ? aboutOpen(b) : !aboutOpen(b);
}

}  // namespace

void clickCommand(Game& g, Args& args)
{
  const Clickable& target = clickable(args.word("control name"));
  args.finish("click");
  if (target.handler && takesInput(g.board, target.control)) target.handler(g);
}

void dblclickCommand(Game& g, Args& args)
{
  const int k = static_cast<int>(args.whole("myHand index", 1, HandSlots));
  args.finish("dblclick");
  if (takesInput(g.board, "myHand(" + std::to_string(k) + ")")) myHand_DblClick(g, k);
}

void typeCommand(Game& g, Args& args)
{
  const std::string text(args.rest());
  if (!takesInput(g.board, "BidBox")) return;
  g.board.BidBox.caption = text;
  if (BidBoxChange) BidBoxChange(g);
}

void keyCommand(Game& g, Args& args)
{
  const int code = static_cast<int>(args.whole("key code", IntMin, IntMax));
  args.finish("key");
  if (BidBoxKeyUp && takesInput(g.board, "BidBox")) BidBoxKeyUp(g, code);
}

}  // namespace canvora::cli
