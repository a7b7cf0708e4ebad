#pragma once
// Making the table's widgets match their controls of the board: place, state, tooltip,
// text, colour and picture, each set only where it differs from what the widget shows.

#include <vector>

#include "qt/TableBindings.h"
#include "qt/TableScale.h"

namespace canvora::gui {

// Applies every control that changed since it was last applied; the bid box every time,
// since the player's keys write it too.
void syncBindings(const std::vector<Binding*>& bindings, const TableScale& scale);
// After a change of scale: the fonts at the new size and every control applied afresh.
void rescaleBindings(const std::vector<Binding*>& bindings, const TableScale& scale);

}  // namespace canvora::gui
