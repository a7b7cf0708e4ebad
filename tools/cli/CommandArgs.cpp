/*
 * Reads the words of one script line from left to right. Args keeps a position in the line, and
 * each reader moves it forward. `word` skips blanks and takes everything up to the next blank.
 * `whole` checks a word's form and then its range. `rest` and `remainder` hand back what is left,
 * and `finish` fails if any words remain.
 */
#include "CommandArgs.h"

#include <charconv>

namespace canvora::cli {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool looksWhole(std::string_view text)
{
  // An optional minus sign followed by at least one digit, so "-" on its own and "+5" both fail.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

std::optional<long long> parseWhole(std::string_view text)
{
  long long value = 0;
  const char* end = text.data() + text.size();
  // from_chars rejects a leading '+' or blank and reports overflow as an error. The `ptr != end`
  // check rejects trailing characters, so "12x" gives nullopt.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc{} || ptr != end) return std::nullopt;
  return value;
}

std::string_view Args::word(std::string_view what)
{
  while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
  const std::size_t start = pos_;
  while (pos_ < text_.size() && !isBlank(text_[pos_])) ++pos_;
  if (start == pos_) throw ScriptError("missing " + std::string(what));
  return text_.substr(start, pos_ - start);
}

long long Args::whole(std::string_view label, long long lo, long long hi)
{
  const std::string_view token = word(label);
  const std::string name(label);
  const auto value = parseWhole(token);
  // The form is checked before the value. "12x" is reported as not a whole number, while
  // "99999999999999999999" has the form but overflows long long, so it is reported out of range
  // with its text as written.
  if (!looksWhole(token)) throw ScriptError(name + " '" + std::string(token) + "' is not a whole number");
  const std::string range = " out of range " + std::to_string(lo) + ".." + std::to_string(hi);
  if (!value) throw ScriptError(name + " " + std::string(token) + range);
  if (*value < lo || *value > hi) throw ScriptError(name + " " + std::to_string(*value) + range);
  return *value;
}

std::string_view Args::rest()
{
  // Only the single blank that ended the last word is skipped, so further blanks stay part of the
  // result.
  if (pos_ < text_.size()) ++pos_;
  return text_.substr(pos_);
}

void Args::finish(std::string_view command) const
{
  std::size_t p = pos_;
  while (p < text_.size() && isBlank(text_[p])) ++p;
  if (p < text_.size()) throw ScriptError(std::string(command) + ": unexpected '" + std::string(text_.substr(p)) + "'");
}

}  // namespace canvora::cli
