#include "WeightField.h"

#include <array>
#include <cmath>

namespace canvora {

std::optional<std::string> weightField(double weight)
{
  // Every form holds three digits; the finest scale whose digits still fit wins.
  // The weight is scaled in one multiplication so that a written value is not nudged
  // across a rounding boundary by a second one.
  struct Form {
    double scale;
    int pointAfter;  // digits before the decimal point
  };
  if (!std::isfinite(weight)) return std::nullopt;
  constexpr std::array<Form, 4> forms = {{{1e5, 0}, {1e4, 1}, {1e3, 2}, {1e2, 3}}};
  for (const Form& form : forms) {
    const double scaled = std::fabs(weight) * form.scale;
    if (scaled >= 999.5) continue;  // would round to four digits
    const long long digits = std::llround(scaled);
    const char text[3] = {static_cast<char>('0' + digits / 100), static_cast<char>('0' + digits / 10 % 10),
                          static_cast<char>('0' + digits % 10)};
    std::string field(1, weight < 0 && digits > 0 ? '-' : ' ');
    field.append(text, form.pointAfter);
    field += '.';
    field.append(text + form.pointAfter, 3 - form.pointAfter);
    return field;
  }
  return std::nullopt;
}

std::optional<std::string> weightTableText(const std::vector<double>& weights)
{
  std::string text;
  text.reserve(weights.size() * 7);
  for (std::size_t i = 1; i < weights.size(); ++i) {
    const std::optional<std::string> field = weightField(weights[i]);
    if (!field) return std::nullopt;
    text += *field;
    text += "\r\n";
  }
  return text;
}

}  // namespace canvora
