#pragma once
// The player's language: the window's words, the engine's catalogue and Qt's own (Yes, No,
// OK), chosen as the system's locale asks (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English
// where no translation matches. The driver and the dump never load one: their words are for
// scripts.

#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTranslator>

namespace canvora::gui {

// The languages the game speaks besides English, as their .qm files are named.
QStringList shippedLanguages();

// The translations of the language `locale` asks for, installed while this lives, and the
// engine's words asked through them; none for English. A test speaks a language for a
// while; the game for as long as it runs.
class LanguageTranslations : public QObject {
  Q_OBJECT
public:
  explicit LanguageTranslations(const QLocale& locale, QObject* parent = nullptr);
  ~LanguageTranslations() override;
  // "de", "fr", "es", or "en" where none matched.
  const QString& language() const { return language_; }

private:
  QString language_;
  QTranslator game_;
  QTranslator qtOwn_;
};

// Installs the translations for `locale` (the system's unless a program set another default)
// for the rest of the program. Call once the
// QApplication exists, before the window is made. Returns the language chosen.
QString speakLanguageOf(const QLocale& locale = QLocale());

// The names a data file is looked for under, the player's language first:
// readme.txt -> readme.de.txt, readme.txt.
QStringList languageVariantsOf(const QString& fileName, const QLocale& locale = QLocale());

}  // namespace canvora::gui
