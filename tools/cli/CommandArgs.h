#pragma once
// Reading the arguments of one script line. Every reader throws ScriptError before the
// game is touched, so a bad line never leaves a command half done.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace canvora::cli {

// A line the driver cannot run; the message does not carry the line number.
class ScriptError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Digits with an optional leading minus sign and nothing else.
std::optional<long long> parseWhole(std::string_view text);

constexpr long long IntMin = INT16_MIN;
constexpr long long IntMax = INT16_MAX;

class Args {
public:
  // `text` is the line after its first word.
  explicit Args(std::string_view text) : text_(text) {}

  // The next word; `what` names it when it is missing.
  std::string_view word(std::string_view what);
  // The next word as a whole number in lo..hi; `label` starts the message, e.g.
  // "CardLoc index" gives "CardLoc index 71 out of range 1..70".
  long long whole(std::string_view label, long long lo, long long hi);
  // Everything after the words read so far and the one blank that ends the last of them.
  std::string_view rest();
  // Everything after the words read so far, the blank that ends the last of them included.
  std::string_view remainder() const { return text_.substr(pos_); }
  // Fails when words are left over.
  void finish(std::string_view command) const;

private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace canvora::cli
