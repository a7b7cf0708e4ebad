#pragma once
// The auction panel's words, made from its facts: its four lines, the Confirm button's
// caption and what the bid box shows.

#include <string>

#include "model/PanelFacts.h"

namespace canvora {

std::string panelLineWords(const PanelLine& line);
// The Confirm button's caption; History names what the press does to the history as shown.
std::string confirmWords(const ConfirmCaption& caption, bool historyShown);
// What Doris typed since the rules wrote, else the amount's digits; nothing for a box the
// rules emptied.
std::string bidBoxWords(const BidBoxFacts& box);

}  // namespace canvora
