/*
 * Collects declared command-line options, each with a name, meta, help text and an apply callback,
 * and uses that one list to parse argv, write the usage line and build the help text. Each typed
 * declaring method (whole, seed, real, text) wraps its parse, its check and its write to a
 * caller's variable in a lambda that it hands to add. read then only looks up each name and calls
 * apply on the argument after it. Declaring methods return *this so they can be chained, and
 * required marks whichever option was added last. The variables bound by reference must outlive
 * every call to read.
 */
#include "OptionReader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "CommandArgs.h"

namespace canvora::cli {
namespace {

// Gives std::to_chars' shortest round-trip text, so a bound of 0.5 prints as "0.5" in range
// messages; if conversion into the 32-byte buffer fails, the result is an empty string.
std::string shortest(double x)
{
  char text[32];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, x);
  return ec == std::errc{} ? std::string(text, end) : std::string();
}

}  // namespace

OptionReader::OptionReader(std::string command, std::string summary)
    : command_(std::move(command)), summary_(std::move(summary))
{
}

// Options are kept in declaration order, which is the order usage and help list them and read
// searches them; a repeated name is stored twice and read only ever finds the first.
OptionReader& OptionReader::add(std::string name, std::string meta, std::string help,
                                std::function<void(const std::string&)> apply)
{
  options_.push_back({std::move(name), std::move(meta), std::move(help), std::move(apply)});
  return *this;
}

// The name is copied into label before it is moved into add, because the lambda still needs it for
// messages; the parse and the lo..hi check are done by Args(text).whole under that label.
OptionReader& OptionReader::whole(std::string name, std::string meta, std::string help, long long lo, long long hi,
                                  long long& value)
{
  const std::string label = name;
  return add(std::move(name), std::move(meta), std::move(help),
             [label, lo, hi, &value](const std::string& text) { value = Args(text).whole(label, lo, hi); });
}

// The same parse in long long as the overload above, narrowed to long after the range check.
OptionReader& OptionReader::whole(std::string name, std::string meta, std::string help, long long lo, long long hi,
                                  long& value)
{
  const std::string label = name;
  return add(std::move(name), std::move(meta), std::move(help), [label, lo, hi, &value](const std::string& text) {
    value = static_cast<long>(Args(text).whole(label, lo, hi));
  });
}

// The same parse in long long, narrowed to int after the range check.
OptionReader& OptionReader::whole(std::string name, std::string meta, std::string help, long long lo, long long hi,
                                  int& value)
{
  const std::string label = name;
  return add(std::move(name), std::move(meta), std::move(help), [label, lo, hi, &value](const std::string& text) {
    value = static_cast<int>(Args(text).whole(label, lo, hi));
  });
}

// The meta is always "S", and the accepted range is 0..INT64_MAX, so the value is read as a signed
// 64-bit number and only then widened to uint64_t.
OptionReader& OptionReader::seed(std::string name, std::string help, std::uint64_t& value)
{
  const std::string label = name;
  return add(std::move(name), "S", std::move(help), [label, &value](const std::string& text) {
    value = static_cast<std::uint64_t>(Args(text).whole(label, 0, INT64_MAX));
  });
}

OptionReader& OptionReader::real(std::string name, std::string meta, std::string help, double lo, double hi,
                                 double& value)
{
  const std::string label = name;
  return add(std::move(name), std::move(meta), std::move(help), [label, lo, hi, &value](const std::string& text) {
    double x = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, x);
    // The text must be non-empty, consumed to its end and finite, so "1.5x", "+1", " 1", "inf" and
    // "nan" are all refused as not a number; only then is lo..hi checked, e.g. "2.5" against 0..1
    // gives "<label> 2.5 out of range 0..1".
    if (text.empty() || ec != std::errc{} || ptr != end || !std::isfinite(x))
      throw ScriptError(label + " '" + text + "' is not a number");
    if (x < lo || x > hi) throw ScriptError(label + " " + text + " out of range " + shortest(lo) + ".." + shortest(hi));
    value = x;
  });
}

OptionReader& OptionReader::text(std::string name, std::string meta, std::string help,
                                 std::function<void(const std::string&)> apply)
{
  const std::string label = name;
  return add(std::move(name), std::move(meta), std::move(help),
             [label, apply = std::move(apply)](const std::string& text) {
               // An empty value is refused here, before apply runs, so no apply callback ever sees
               // "".
               if (text.empty()) throw ScriptError(label + " needs a value");
               apply(text);
             });
}

OptionReader& OptionReader::text(std::string name, std::string meta, std::string help, std::string& value)
{
  // Routes through the checked overload, so the stored string is never empty.
  return text(std::move(name), std::move(meta), std::move(help), [&value](const std::string& text) { value = text; });
}

OptionReader& OptionReader::required()
{
  // Marks options_.back(), the option added most recently, so it must be called directly after the
  // declaration it qualifies.
  options_.back().required = true;
  return *this;
}

// Walks argv from first in name/value pairs, so there are no bare words or flags without a value.
// Each value is applied as soon as it is read, so a later fault leaves earlier variables already
// written, and a name given twice keeps its last value.
void OptionReader::read(int argc, char** argv, int first) const
{
  std::vector<bool> given(options_.size(), false);
  for (int i = first; i < argc; i += 2) {
    const std::string name = argv[i];
    std::size_t k = 0;
    while (k < options_.size() && options_[k].name != name) ++k;
    // Names must match exactly, so "--games=5" is reported as unknown.
    if (k == options_.size()) throw ScriptError("unknown option '" + name + "'");
    // E.g. an argv that ends with "--games": i + 1 equals argc, so the value is missing.
    if (i + 1 >= argc) throw ScriptError(name + " needs a value");
    options_[k].apply(argv[i + 1]);
    given[k] = true;
  }
  // Required options are checked only after every pair has been applied.
  for (std::size_t k = 0; k < options_.size(); ++k)
    if (options_[k].required && !given[k]) throw ScriptError(options_[k].name + " is required");
}

std::string OptionReader::usage() const
{
  std::string line = "usage: " + command_;
  for (const Option& o : options_) {
    const std::string part = o.name + " " + o.meta;
    // Required options are written without brackets.
    line += o.required ? " " + part : " [" + part + "]";
  }
  return line;
}

std::string OptionReader::help() const
{
  std::string text = usage() + "\n  " + summary_ + "\n";
  std::size_t width = 0;
  // width is the longest "name meta" column; each row is padded to width + 2 so the help texts
  // line up, e.g. with width 12 a 12-character column gets 2 spaces and a 9-character one gets 5.
  for (const Option& o : options_) width = std::max(width, o.name.size() + 1 + o.meta.size());
  for (const Option& o : options_) {
    const std::string left = o.name + " " + o.meta;
    text += "    " + left + std::string(width - left.size() + 2, ' ') + o.help + "\n";
  }
  return text;
}

std::optional<int> readOptions(const OptionReader& reader, std::string_view name, int argc, char** argv, int first,
                               std::ostream& out, std::ostream& err)
{
  // Help is recognised only as the single argument after first; "--help" among other options
  // reaches read and is reported as an unknown option.
  if (argc == first + 1 && (std::string_view(argv[first]) == "--help" || std::string_view(argv[first]) == "-h")) {
    out << reader.help();
    return 0;
  }
  try {
    reader.read(argc, argv, first);
  } catch (const ScriptError& e) {
    // Only ScriptError is caught here; any other exception thrown by an apply callback goes on to
    // the caller.
    err << name << ": " << e.what() << '\n' << reader.usage() << '\n';
    return 2;
  }
  return std::nullopt;
}

std::function<void(const std::string&)> readCaptionsMode(bool& scrambled)
{
  // The lambda holds scrambled by reference; any word other than the two modes throws before the
  // flag changes.
  return [&scrambled](const std::string& mode) {
    if (mode != "normal" && mode != "scrambled") throw ScriptError("--captions must be normal or scrambled");
    scrambled = mode == "scrambled";
  };
}

}  // namespace canvora::cli
