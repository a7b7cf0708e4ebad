#pragma once
// A player's hand on the window: every click, double-click, text change and key goes
// through here to the handler named after its control, and only while that control is
// visible and enabled, exactly as the window would deliver it.

#include <optional>
#include <string>
#include <string_view>

#include "model/Game.h"

namespace canvora {

enum class InputResult { Handled, Ignored, UnknownControl };

// click NAME: BW_confirm, BidButton, AW_pass, bidUP, bidDOWN, BidUPUP, BidDOWNDOWN,
// NoSecondCard, CanSecond, menuStartNewGame, leave, mnuRunReadme, mnuAbout, cmdOK.
InputResult clickControl(Game& g, std::string_view name);
// Double-click on hand image k (1..17).
InputResult doubleClickHand(Game& g, int k);
// The bid box's text becomes `text`, as typed or pasted; its change handler runs.
InputResult typeIntoBidBox(Game& g, const std::string& text);
// A player selects all of the bid box and types `keys`: the box empties, then each
// character goes in while the box holds fewer than BidBoxTypedLength, the change handler
// running after every one, as in the window.
InputResult typeKeysIntoBidBox(Game& g, std::string_view keys);
// A key released in the bid box.
InputResult releaseKeyInBidBox(Game& g, int keyCode);
// Whether the control of that name takes input now.
bool takesInput(Game& g, std::string_view controlName);

}  // namespace canvora
