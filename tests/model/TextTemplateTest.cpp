#include <gtest/gtest.h>

#include "model/TextTemplate.h"
#include "model/Texts.h"

using namespace canvora;

namespace {

constexpr TextTemplate Offer = CANVORA_TEXT("Test", "{seat} offers {artist} for {amount}.", "a test");
constexpr TextTemplate Paintings = CANVORA_TEXT_N("Test", "{seat} holds %n paintings.", "a test");

// A translation that puts the placeholders in another order, as a language may.
std::string reordered(const TextTemplate& text, int count)
{
  if (std::string_view(text.source) == Offer.source) return "Für {amount}: {artist} von {seat}.";
  if (text.counted) return count == 1 ? "{seat}: ein Bild." : "{seat}: %n Bilder.";
  return text.source;
}

struct TranslatorGuard {
  explicit TranslatorGuard(Translator t) { setTranslator(t); }
  ~TranslatorGuard() { setTranslator(nullptr); }
};

}  // namespace

TEST(TextTemplate, FillsNamedPlaceholdersWhereverTheWordsPutThem)
{
  const std::initializer_list<TextArg> args = {{"seat", "Axel"}, {"artist", "Tuvo"}, {"amount", "12"}};
  EXPECT_EQ(fill(Offer, args), "Axel offers Tuvo for 12.");
  EXPECT_EQ(fill(Paintings, {{"seat", "Axel"}}, 3), "Axel holds 3 paintings.");
  // A placeholder without a value, and a brace that opens none, stand as written.
  EXPECT_EQ(fill(Offer, {{"seat", "Axel"}}), "Axel offers {artist} for {amount}.");
  EXPECT_EQ(fill(CANVORA_TEXT("Test", "{seat", "a test"), {{"seat", "Axel"}}), "{seat");
  // A value is never read for placeholders: words of a name cannot become another's.
  EXPECT_EQ(fill(Offer, {{"seat", "{artist}"}, {"artist", "Tuvo"}, {"amount", "1"}}), "{artist} offers Tuvo for 1.");

  const TranslatorGuard german(reordered);
  EXPECT_EQ(fill(Offer, args), "Für 12: Tuvo von Axel.");
  EXPECT_EQ(fill(Paintings, {{"seat", "Axel"}}, 1), "Axel: ein Bild.");
  EXPECT_EQ(fill(Paintings, {{"seat", "Axel"}}, 5), "Axel: 5 Bilder.");
}

// English has a form of its own for one; a translator that has no words for a counted text
// gives its source back, as Qt's does, and English stands then too.
TEST(TextTemplate, ACountOfOneHasItsEnglishFormUnlessTranslated)
{
  constexpr TextTemplate Held =
      CANVORA_TEXT_N("Test", "{seat} holds %n cards", "a test").englishForOne("{seat} holds %n card");
  EXPECT_EQ(fill(Held, {{"seat", "Axel"}}, 1), "Axel holds 1 card");
  EXPECT_EQ(fill(Held, {{"seat", "Axel"}}, 0), "Axel holds 0 cards");
  EXPECT_EQ(fill(Held, {{"seat", "Axel"}}, 12), "Axel holds 12 cards");

  const TranslatorGuard untranslated([](const TextTemplate& text, int count) {
    std::string words = text.source;
    if (const auto at = words.find("%n"); at != std::string::npos) words.replace(at, 2, std::to_string(count));
    return words;
  });
  EXPECT_EQ(fill(Held, {{"seat", "Axel"}}, 1), "Axel holds 1 card");
  EXPECT_EQ(fill(Held, {{"seat", "Axel"}}, 3), "Axel holds 3 cards");

  const TranslatorGuard german(reordered);
  EXPECT_EQ(fill(Held, {{"seat", "Axel"}}, 1), "Axel: ein Bild.");
}
