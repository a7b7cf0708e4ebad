#include "PlayerInput.h"

#include <string>

#include "rules/Events.h"

namespace canvora::cli {

void clickCommand(Game& g, Args& args)
{
  const std::string name(args.word("control name"));
  args.finish("click");
  // An unknown name is refused before any handler runs, so nothing is half done.
  if (clickControl(g, name) == InputResult::UnknownControl) throw ScriptError("unknown control '" + name + "'");
}

void dblclickCommand(Game& g, Args& args)
{
  const int k = static_cast<int>(args.whole("myHand index", 1, HandSlots));
  args.finish("dblclick");
  doubleClickHand(g, k);
}

void typeCommand(Game& g, Args& args) { typeKeysIntoBidBox(g, args.rest()); }

void keyCommand(Game& g, Args& args)
{
  const int code = static_cast<int>(args.whole("key code", IntMin, IntMax));
  args.finish("key");
  releaseKeyInBidBox(g, code);
}

}  // namespace canvora::cli
