#include "CatalogueWords.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <regex>

#include "model/Catalogue.h"
#include "model/SpokenNames.h"
#include "model/TextTemplate.h"
#include "rules/AuctionLogWriter.h"
#include "rules/PlayerStatistics.h"

namespace canvora::cli {
namespace {

// A marked text is Open, the template's number, Between, its filled words, Close. Filled
// templates nest: a value can be a marked text itself.
constexpr char Open = '\x02';
constexpr char Between = '\x1d';
constexpr char Close = '\x03';
// What an accepted inner marked text is replaced with while the outer one is read.
constexpr char Inner = '\x04';

struct Seen {
  std::mutex lock;
  std::vector<const char*> sources;  // by the number the marks carry
  std::vector<std::regex> patterns;
};
Seen& seen()
{
  static Seen s;
  return s;
}

std::string escaped(char c)
{
  static const std::string special = R"(\^$.|?*+()[]{}/-)";
  return special.find(c) == std::string::npos ? std::string(1, c) : std::string("\\") + c;
}

// A value that stands in a template: another template's words, a number, a name that stays
// the same in every language, the clock's date and time, or the version.
std::string valuePattern()
{
  std::string names;
  for (int s = 1; s <= SeatCount; ++s) names += "|" + std::string(SeatName[s]);
  for (int a = 1; a <= ArtistCount; ++a) names += "|" + std::string(ArtistName[a]);
  return "(?:" + std::string(1, Inner) + "|-?[0-9]+|[0-9][0-9:.-]*" + names + ")";
}

std::regex patternOf(const std::string& source)
{
  static const std::string value = valuePattern();
  std::string pattern;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '{') {
      const std::size_t close = source.find('}', i);
      if (close != std::string::npos) {
        pattern += value;
        i = close;
        continue;
      }
    }
    if (source.compare(i, 2, "%n") == 0) {
      pattern += "-?[0-9]+";
      ++i;
      continue;
    }
    pattern += escaped(source[i]);
  }
  return std::regex(pattern);
}

std::string marked(const TextTemplate& text, int)
{
  Seen& s = seen();
  std::lock_guard guard(s.lock);
  auto it = std::find(s.sources.begin(), s.sources.end(), text.source);
  if (it == s.sources.end()) {
    s.sources.push_back(text.source);
    s.patterns.push_back(patternOf(text.source));
    it = s.sources.end() - 1;
  }
  return Open + std::to_string(it - s.sources.begin()) + Between + text.source + Close;
}

bool isNameOrNumber(const std::string& text)
{
  if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return true;
  for (int s = 1; s <= SeatCount; ++s)
    if (text == SeatName[s]) return true;
  for (int a = 1; a <= ArtistCount; ++a)
    if (text == ArtistName[a]) return true;
  return false;
}

// The marked text at [open, close] matches the template it names, its inner texts accepted.
bool matchesItsTemplate(const std::string& block)
{
  const std::size_t between = block.find(Between);
  if (between == std::string::npos) return false;
  const std::size_t number = std::stoul(block.substr(1, between - 1));
  const std::string words = block.substr(between + 1, block.size() - between - 2);
  Seen& s = seen();
  std::lock_guard guard(s.lock);
  return number < s.patterns.size() && std::regex_match(words, s.patterns[number]);
}

std::string shown(std::string text)
{
  std::string out;
  for (const char c : text) {
    if (c == Open)
      out += "[";
    else if (c == Close)
      out += "]";
    else if (c == Between)
      out += ":";
    else if (c == Inner)
      out += "*";
    else
      out += c;
  }
  return out;
}

// One line of a text: a line of the history is a template of its own.
bool lineFromCatalogue(const std::string& line)
{
  // A line with no letter (an amount, a rule of dashes) has nothing to translate.
  if (std::none_of(line.begin(), line.end(), [](unsigned char c) { return std::isalpha(c); })) return true;
  // Blanks around the words only place them, and a line may end in "\r\n".
  const std::size_t first = line.find_first_not_of(" \r"), last = line.find_last_not_of(" \r");
  std::string rest = line.substr(first, last - first + 1);
  if (isNameOrNumber(rest)) return true;
  // Innermost first: each accepted marked text becomes one Inner mark in the one around it.
  for (std::size_t close; (close = rest.find(Close)) != std::string::npos;) {
    const std::size_t open = rest.rfind(Open, close);
    if (open == std::string::npos || !matchesItsTemplate(rest.substr(open, close - open + 1))) return false;
    rest.replace(open, close - open + 1, 1, Inner);
  }
  return rest == std::string(1, Inner);
}

}  // namespace

CatalogueMarks::CatalogueMarks() { setTranslator(&marked); }
CatalogueMarks::~CatalogueMarks() { setTranslator(nullptr); }

bool madeFromCatalogue(const std::string& text)
{
  // Lines apart from each other, where a line break stands outside every template.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    depth += text[i] == Open ? 1 : text[i] == Close ? -1 : 0;
    if (text[i] == '\n' && depth == 0) {
      if (!lineFromCatalogue(text.substr(start, i - start))) return false;
      start = i + 1;
    }
  }
  return lineFromCatalogue(text.substr(start));
}

std::string wordsOutsideCatalogue(const Game& g, const std::vector<ShownMessage>& messages, std::size_t logFrom)
{
  std::string fault;
  const auto check = [&fault](const std::string& where, const std::string& text) {
    if (fault.empty() && !madeFromCatalogue(text))
      fault = where + " reads \"" + shown(text) + "\", not the catalogue's";
  };
  forEachControl(g.board, [&](const std::string& name, const Control& c) {
    if (!c.visible || (name.starts_with("frmAbout.") && !g.board.about.frmAbout.visible)) return;
    check(name + " caption", c.caption);
    check(name + " tooltip", c.tooltip);
    const Spoken spoken = spokenFor(g, g.board, readControlName(g.board, name));
    check(name + " spoken name", spoken.name);
    check(name + " spoken description", spoken.description);
  });
  for (const ShownMessage& m : messages) check("a message box", m.text);
  for (std::size_t i = logFrom; i < g.auctionLog.size(); ++i) {
    check("the auction log", logLine(g.auctionLog[i]));
    check("a seat's act", actWords(g.auctionLog[i]));
  }
  if (g.GameState == State::GameOver) check("the placings", placingsText(g));
  return fault;
}

}  // namespace canvora::cli
