#pragma once
// The text form of one weight in a weight table, shared by every tool that writes one.

#include <optional>
#include <string>
#include <vector>

namespace canvora {

// The 5-character field of a weight: a sign character (blank unless negative) and the
// weight times 100 as dd.d, d.dd, .ddd or ddd., to three significant digits where the
// form allows. A weight with three such digits reads back as itself. Empty when the
// weight is too large for any form (|weight| * 100 rounds beyond 999).
std::optional<std::string> weightField(double weight);
// A whole table: weights[1..3881] as 7-character records (field and CR LF); empty when a
// weight fits no field.
std::optional<std::string> weightTableText(const std::vector<double>& weights);

}  // namespace canvora
