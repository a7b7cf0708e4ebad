#include "model/TextTemplate.h"

#include <algorithm>
#include <atomic>

namespace canvora {
namespace {

std::atomic<Translator> activeTranslator{nullptr};

// The words with the count put in for "%n", as a translator does.
std::string withCount(std::string_view words, int count)
{
  std::string out;
  for (std::size_t at = 0, next; at < words.size(); at = next + 2) {
    next = std::min(words.find("%n", at), words.size());
    out += words.substr(at, next - at);
    if (next < words.size()) out += std::to_string(count);
  }
  return out;
}

std::string english(const TextTemplate& text, int count)
{
  return count == 1 && text.englishOne ? text.englishOne : text.source;
}

}  // namespace

void setTranslator(Translator translator) { activeTranslator.store(translator); }

std::string translated(const TextTemplate& text, int count)
{
  if (const Translator t = activeTranslator.load()) {
    // A count given with a text that has none (a log line filled like its counted
    // neighbours) must not send the translator looking for a plural form it lacks.
    std::string words = t(text, text.counted ? count : -1);
    // A translator with nothing for a text gives its source back, which for a count of one
    // is not the English.
    const bool sourceForOne =
        count == 1 && text.englishOne && (words == text.source || words == withCount(text.source, 1));
    if (!sourceForOne) return words;
  }
  return english(text, count);
}

std::string fill(const TextTemplate& text, std::initializer_list<TextArg> args, int count)
{
  const std::string words = translated(text, count);
  std::string out;
  out.reserve(words.size() + 16);
  for (std::size_t i = 0; i < words.size();) {
    if (words[i] == '{') {
      const std::size_t close = words.find('}', i);
      if (close != std::string::npos) {
        const std::string_view name(words.data() + i + 1, close - i - 1);
        const TextArg* found = nullptr;
        for (const TextArg& arg : args)
          if (arg.first == name) found = &arg;
        if (found) {
          out += found->second;
          i = close + 1;
          continue;
        }
      }
    } else if (count >= 0 && words.compare(i, 2, "%n") == 0) {
      out += std::to_string(count);
      i += 2;
      continue;
    }
    out += words[i++];
  }
  return out;
}

}  // namespace canvora
