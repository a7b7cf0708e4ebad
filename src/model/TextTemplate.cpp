#include "model/TextTemplate.h"

#include <atomic>

namespace canvora {
namespace {

std::atomic<Translator> activeTranslator{nullptr};

}  // namespace

void setTranslator(Translator translator) { activeTranslator.store(translator); }

std::string translated(const TextTemplate& text, int count)
{
  if (const Translator t = activeTranslator.load()) return t(text, count);
  return text.source;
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
