// The window in each language the game speaks: every text of the window and the catalogue
// has its translation, the system's locale chooses it, Qt's own buttons follow, and the keys
// and access letters are worded with that language's captions.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

#include "GuiSupport.h"
#include "model/BoardTexts.h"
#include "model/Catalogue.h"
#include "model/LogTexts.h"
#include "model/Texts.h"
#include "qt/DesktopClock.h"
#include "qt/Language.h"
#include "qt/TableShortcuts.h"

namespace canvora::guitest {
namespace {

struct CollectedText {
  QByteArray context, source, comment;
  bool counted = false;
};

// Every text lupdate collects from the window's sources and the engine's catalogue.
std::vector<CollectedText> collectedTexts()
{
  QFile file(QStringLiteral(CANVORA_COLLECTED_TEXTS));
  std::vector<CollectedText> texts;
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader xml(&file);
  QByteArray context;
  // readNextStartElement returns false at end tags as well as at the document's end, so the `||
  // !xml.atEnd()` keeps the loop reading past closing tags until the whole file is consumed; the
  // continue below skips every token that is not a start tag.
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (!xml.isStartElement()) continue;
    // A name element sets the context that every following message takes until the next name
    // element.
    if (xml.name() == QLatin1String("name")) {
      context = xml.readElementText().toUtf8();
    } else if (xml.name() == QLatin1String("message")) {
      // counted is true only for numerus="yes" messages, which the translation check then asks for
      // in several plural forms.
      CollectedText text{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
      // Reads the message's children up to its end tag: source and comment are kept, and any other
      // child is skipped whole so the reader stays in step.
      while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source"))
          text.source = xml.readElementText().toUtf8();
        else if (xml.name() == QLatin1String("comment"))
          text.comment = xml.readElementText().toUtf8();
        else
          xml.skipCurrentElement();
      }
      // A message with no source child is still stored, with an empty source.
      texts.push_back(text);
    }
  }
  // On a file that cannot be opened this is empty, which the size assertion in the test below
  // turns into a failure.
  return texts;
}

TEST(ShippedTranslations, EveryTextOfTheWindowAndTheCatalogueIsTranslatedInEachLanguage)
{
  const std::vector<CollectedText> texts = collectedTexts();
  // The lower bound guards against a missing or truncated file, since an empty list would let the
  // loop below pass without checking anything.
  ASSERT_GT(texts.size(), 250u) << CANVORA_COLLECTED_TEXTS;
  const QStringList languages = gui::shippedLanguages();
  EXPECT_EQ(languages, (QStringList{QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr")}));
  for (const QString& language : languages) {
    QTranslator translations;
    ASSERT_TRUE(translations.load(QStringLiteral(":/i18n/canvora_") + language)) << language.toStdString();
    QStringList missing;
    // Counted texts are looked up with counts 1, 2 and 5 so more than one plural form is asked
    // for; -1 asks for the plain uncounted form. An empty answer means that form has no
    // translation.
    for (const CollectedText& text : texts)
      for (const int count : text.counted ? std::vector<int>{1, 2, 5} : std::vector<int>{-1})
        if (translations
                .translate(text.context, text.source, text.comment.isEmpty() ? nullptr : text.comment.constData(),
                           count)
                .isEmpty())
          missing << QString::fromUtf8(text.context + ": " + text.source);
    // Each missing form is listed as "context: source", once per count that lacked it.
    EXPECT_EQ(missing, QStringList()) << language.toStdString();
  }
}

TEST(ShippedTranslations, TheLocaleChoosesTheLanguageAndEnglishStandsForTheRest)
{
  const struct {
    const char* locale;
    const char* language;
  } cases[] = {{"de_DE", "de"}, {"de_AT", "de"}, {"fr_FR", "fr"}, {"fr_CA", "fr"}, {"es_ES", "es"},
               {"es_MX", "es"}, {"en_GB", "en"}, {"it_IT", "en"}, {"C", "en"}};
  for (const auto& c : cases) {
    // A region the language does not name still picks it (de_AT gives de), and an unshipped
    // language or the C locale gives en.
    gui::LanguageTranslations language{QLocale(QString::fromLatin1(c.locale))};
    EXPECT_EQ(language.language(), QString::fromLatin1(c.language)) << c.locale;
  }
  {
    // The German translations are installed only while this block lives; the check after it relies
    // on their removal.
    gui::LanguageTranslations german{QLocale(QStringLiteral("de_DE"))};
    EXPECT_EQ(QString::fromStdString(translated(texts::panel::Pass)), QStringLiteral("Passe"));
    // A log line without a count, filled with one as its counted neighbour is.
    const TextTemplate& nothing = texts::auctionLog::PaidNothing;
    // With a count of 0 the log line must no longer be its English source, and must read as the
    // same line looked up without a count.
    EXPECT_NE(translated(nothing, 0), nothing.source);
    EXPECT_EQ(translated(nothing, 0), translated(nothing));
  }
  // Outside the block the German object is gone, so the caption must be English again.
  EXPECT_EQ(QString::fromStdString(translated(texts::panel::Pass)), QStringLiteral("Pass")) << "taken back with it";
}

// The history's date and time are written as the desktop writes them, not as the C library.
TEST(ShippedTranslations, TheHistoryIsDatedInTheDesktopsForms)
{
  const struct {
    const char* locale;
    const char* date;
    const char* time;
  } cases[] = {{"de_DE", R"(^\d\d\.\d\d\.\d\d$)", R"(^\d\d:\d\d$)"},
               {"en_US", R"(^\d\d?/\d\d?/\d\d$)", R"(^\d\d?:\d\d\s[AP]M$)"},
               {"fr_FR", R"(^\d\d/\d\d/\d{4}$)", R"(^\d\d:\d\d$)"}};
  // The default locale at the start is kept here and restored after the loop, so later tests do
  // not inherit the last case's locale.
  const QLocale systems;
  for (const auto& c : cases) {
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    // A fresh clock is made after each setDefault, so it formats with that case's locale.
    gui::DesktopClock clock;
    const QString date = QString::fromStdString(clock.shortDate()), time = QString::fromStdString(clock.shortTime());
    EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.date)).match(date).hasMatch())
        << c.locale << " " << date.toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.time)).match(time).hasMatch())
        << c.locale << " " << time.toStdString();
  }
  QLocale::setDefault(systems);
}

// The access letter of a menu's or an item's text, lower case; none where it has none.
QChar accessLetter(const QString& text)
{
  // A doubled "&&" is an escaped ampersand and is stepped over whole; a lone "&" as the last
  // character has no letter after it. For "Save && &Quit" the first pair is skipped and 'q' is
  // returned.
  for (int i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;
  }
  return {};
}

// Where two entries of one menu, or two menus of the bar, share a letter, or one has none.
QStringList clashingLetters(const QString& where, const QList<QAction*>& actions)
{
  QStringList clashes;
  std::map<QChar, QString> taken;
  for (const QAction* action : actions) {
    if (action->isSeparator() || !action->isEnabled()) continue;
    const QChar letter = accessLetter(action->text());
    // Entries without a letter are skipped here; the bar's titles are checked for a letter
    // separately in the test.
    if (letter.isNull()) continue;
    // The first text to take a letter keeps it; a later entry with the same letter is reported
    // beside it, as in "Game: "&New" and "&Next"".
    if (const auto [it, fresh] = taken.emplace(letter, action->text()); !fresh)
      clashes << QStringLiteral("%1: \"%2\" and \"%3\"").arg(where, it->second, action->text());
  }
  return clashes;
}

class EachLanguage : public ::testing::TestWithParam<QString> {};

TEST_P(EachLanguage, MenusSpeakItAndTheirLettersAndTheTableKeysAreUnique)
{
  // The assertion makes sure each parameter is itself a language the locale maps to, not one that
  // fell back to English.
  gui::LanguageTranslations language{QLocale(GetParam())};
  ASSERT_EQ(language.language(), GetParam());
  auto window = openWindow();
  startNewGame(*window);
  const QList<QAction*> bar = window->menuBar()->actions();
  QStringList clashes = clashingLetters(QStringLiteral("menu bar"), bar);
  for (const QAction* title : bar) {
    EXPECT_FALSE(accessLetter(title->text()).isNull()) << title->text().toStdString();
    // Each top-level action of the bar is taken to have a menu; submenus are checked one level
    // deep below.
    clashes << clashingLetters(title->text(), title->menu()->actions());
    for (const QAction* item : title->menu()->actions())
      if (item->menu()) clashes << clashingLetters(item->text(), item->menu()->actions());
  }
  EXPECT_EQ(clashes, QStringList());
  EXPECT_EQ(bar.front()->text(), QString::fromStdString(translated(texts::board::GameMenu)));
  if (GetParam() != QLatin1String("en")) {
    EXPECT_NE(bar.front()->text(), QString::fromUtf8(texts::board::GameMenu.source)) << "the menus speak it";
  }

  // Each table key is Alt and a letter of its button's caption, and no menu's letter.
  std::set<QChar> letters;
  // Seeding the set with the menu letters makes the insert below fail both when a table key
  // repeats a menu's letter and when two table keys share one.
  for (const QAction* title : bar) letters.insert(accessLetter(title->text()));
  for (const char* button : {"BidButton", "AW_pass", "BW_confirm"}) {
    const QKeySequence keys = gui::tableKeyOf(QString::fromLatin1(button));
    ASSERT_EQ(keys.count(), 1) << button;
    EXPECT_EQ(keys[0].keyboardModifiers(), Qt::AltModifier) << button;
    // For a letter key the key code is its upper-case character, so it is lowered to compare with
    // captions.
    const QChar letter = QChar(keys[0].key()).toLower();
    EXPECT_TRUE(window->widgetFor(button)->property("text").toString().toLower().contains(letter))
        << button << " " << keys.toString().toStdString();
    EXPECT_TRUE(letters.insert(letter).second) << button << " " << keys.toString().toStdString();
  }

  // The Pass key acts from the bid box, as a player presses it.
  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  QWidget* box = window->widgetFor("BidBox");
  window->activateWindow();
  // The click puts the keyboard focus in the bid box, as a player would before pressing the key.
  QTest::mouseClick(box, Qt::LeftButton);
  ASSERT_EQ(QApplication::focusWidget(), box);
  // The key is taken from tableKeyOf, so the same steps work whatever letter this language's Pass
  // caption gives.
  const QKeyCombination pass = gui::tableKeyOf(QStringLiteral("AW_pass"))[0];
  QTest::keyClick(box, pass.key(), pass.keyboardModifiers());
  // Passing turns the Pass button's caption into the translated Cancel.
  EXPECT_EQ(window->game().board.AW_pass.caption, translated(texts::panel::Cancel));
}

TEST_P(EachLanguage, QtsOwnButtonsFollowIt)
{
  gui::LanguageTranslations language{QLocale(GetParam())};
  QMessageBox box(QMessageBox::Question, QStringLiteral("Canvora"), QStringLiteral("?"),
                  QMessageBox::Yes | QMessageBox::No);
  const QString yes = box.button(QMessageBox::Yes)->text();
  // "&Yes" is Qt's own untranslated text, so only English may still show it.
  if (GetParam() == QLatin1String("en"))
    EXPECT_EQ(yes, QStringLiteral("&Yes"));
  else
    EXPECT_NE(yes, QStringLiteral("&Yes")) << "Qt's own translation is loaded for " << GetParam().toStdString();
}

// The name generator uses the language code as each instance's name suffix, as in
// Languages/EachLanguage.QtsOwnButtonsFollowIt/de.
INSTANTIATE_TEST_SUITE_P(Languages, EachLanguage,
                         ::testing::Values(QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                           QStringLiteral("es")),
                         [](const auto& info) { return info.param.toStdString(); });

}  // namespace
}  // namespace canvora::guitest
