#pragma once
// A sentence a player reads, as the catalogue (model/Texts.h) holds it: its English words
// with named placeholders ("{seat} bids {amount}."), the context a translator sees it in and
// a note for the translator. The words are filled at the edge, when the table is drawn; the
// record keeps only what they are made from.
//
// CANVORA_TEXT has the shape of Qt's QT_TRANSLATE_NOOP3 and CANVORA_TEXT_N that of
// QT_TRANSLATE_N_NOOP3 (a text with a count, "%n"), so that lupdate collects the catalogue
// with -tr-function-alias while the engine stays free of Qt. A counted text's source is the
// English for any count but one; English for one follows it, outside the macro, where lupdate
// does not look: CANVORA_TEXT_N("Log", "%n paintings.", "...").englishForOne("%n painting.").

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace canvora {

struct TextTemplate {
  const char* context;
  const char* source;
  const char* comment;
  bool counted = false;              // has a count: "%n", and a form per number where the language has them
  const char* englishOne = nullptr;  // a counted text's English for a count of one

  constexpr TextTemplate englishForOne(const char* words) const
  {
    TextTemplate one = *this;
    one.englishOne = words;
    return one;
  }
};

#define CANVORA_TEXT(context, source, comment) (::canvora::TextTemplate{context, source, comment, false})
#define CANVORA_TEXT_N(context, source, comment) (::canvora::TextTemplate{context, source, comment, true})

// A template's words in the player's language: the window hands over one that asks its
// translations; without one (the driver, the dump, the tests), or where it has none for the
// template, the English stands. `count` is the number "%n" stands for, -1 for a template
// without one; a translator may put the count in for "%n" itself.
using Translator = std::string (*)(const TextTemplate& text, int count);
void setTranslator(Translator translator);
std::string translated(const TextTemplate& text, int count = -1);

// One placeholder's value: {seat} -> "Beatrix".
using TextArg = std::pair<std::string_view, std::string>;

// The template's words with every {name} replaced by its value; "%n" by the count.
std::string fill(const TextTemplate& text, std::initializer_list<TextArg> args = {}, int count = -1);

}  // namespace canvora
