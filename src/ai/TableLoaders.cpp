#include "ai/TableLoaders.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "model/NumberForms.h"

namespace canvora {
namespace {

// The two table formats read numbers by slightly different rules; both go through one
// scanner so that a digit or a decimal point means the same thing in either.
struct NumberRules {
  std::string_view skipped;  // characters passed over before the number
  bool skipInside;           // passed over between the digits as well
  bool plusSign;             // a leading '+' is accepted besides '-'
};

// Weight fields are fixed-width, so a blank anywhere is padding.
constexpr NumberRules WeightRules{" ", true, false};
// A parameter line keeps the LF that ended the line before it.
constexpr NumberRules ParamRules{" \t\n", false, true};

double scanNumber(std::string_view text, const NumberRules& rules)
{
  std::size_t i = 0;
  const auto skip = [&] {
    while (i < text.size() && rules.skipped.find(text[i]) != std::string_view::npos) ++i;
  };
  skip();
  std::string kept;  // sign, digits and point, without whatever was skipped
  if (i < text.size() && (text[i] == '-' || (rules.plusSign && text[i] == '+'))) {
    if (text[i] == '-') kept += '-';
    ++i;
  }
  bool point = false;
  bool digits = false;
  for (;; ++i) {
    if (rules.skipInside) skip();
    if (i >= text.size()) break;
    const char c = text[i];
    if (c >= '0' && c <= '9')
      digits = true;
    else if (c == '.' && !point)
      point = true;
    else
      break;
    kept += c;
  }
  if (!digits) return 0.0;
  // from_chars rounds correctly, so a field converts the same on every platform.
  double value = 0.0;
  const auto result = std::from_chars(kept.data(), kept.data() + kept.size(), value);
  // The record keeps floats: a number beyond their range reads 0, as one beyond a double's
  // does, rather than becoming an infinite weight or parameter.
  const bool fits = result.ec == std::errc{} && std::fabs(value) <= std::numeric_limits<float>::max();
  return fits ? value : 0.0;
}

constexpr std::size_t RecordLength = 7;  // 5-character field + CR LF
constexpr std::size_t FieldLength = 5;

// Each field runs from where the previous one ended (its LF included) up to the next CR.
template <std::size_t Rows>
void loadParams(std::array<std::array<float, 2>, Rows>& column, int count, std::string_view text)
{
  std::size_t start = 0;
  for (int k = 1; k <= count; ++k) {
    std::string_view field;
    if (start <= text.size()) {
      std::size_t end = text.find('\r', start);
      if (end == std::string_view::npos) end = text.size();
      field = text.substr(start, end - start);
      start = end + 1;
    }
    column[k][1] = static_cast<float>(scanNumber(field, ParamRules));
  }
}

}  // namespace

int loadWeightTable(GameRecord& r, int round, std::string_view text)
{
  if (round < 1 || round > RoundCount) return 0;
  // The count comes from the length, so a table whose last line lost its CR LF still
  // yields its final record.
  const long records = bankersRound(static_cast<double>(text.size()) / RecordLength);
  const int count = static_cast<int>(records < WeightCount ? records : WeightCount);
  for (int i = 1; i <= count; ++i) {
    const std::size_t offset = RecordLength * static_cast<std::size_t>(i - 1);
    const std::string_view field = offset < text.size() ? text.substr(offset, FieldLength) : std::string_view{};
    r.Weights[i][round] = static_cast<float>(scanNumber(field, WeightRules) / 100.0);
  }
  return count;
}

void loadPlayParamA(GameRecord& r, std::string_view text) { loadParams(r.PlayParamA, 21, text); }

void loadPlayParamB(GameRecord& r, std::string_view text) { loadParams(r.PlayParamB, 20, text); }

int loadWeightFolder(GameRecord& r, const std::filesystem::path& folder)
{
  for (int round = 1; round <= RoundCount; ++round) {
    std::ifstream in(folder / ("Text" + std::to_string(round) + ".txt"), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (loadWeightTable(r, round, text) < WeightCount) return round;
  }
  return 0;
}

}  // namespace canvora
