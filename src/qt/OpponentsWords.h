#pragma once
// The levels of opponents as the player reads them, in the menu, the title and the
// statistics. The engine's names of the levels stay what the settings and the objects are
// named by.

#include <QString>

#include "ai/BuiltInWeightSets.h"

namespace canvora::gui {

// "Beginner", "Standard", "Expert", in the player's language.
QString opponentsWords(Opponents level);

}  // namespace canvora::gui
