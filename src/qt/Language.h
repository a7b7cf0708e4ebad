#pragma once
// The player's language: the window's words, the engine's catalogue and Qt's own (Yes, No,
// OK), chosen as the system's locale asks (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), English
// where no translation matches. The driver and the dump never load one: their words are for
// scripts.

#include <QLocale>
#include <QStringList>

namespace canvora::gui {

// The languages the game speaks besides English, as their .qm files are named.
QStringList shippedLanguages();

// Loads the translations for `locale` (the system's unless a program set another default)
// and hands the engine its words through them. Call once the QApplication exists, before
// the window is made. Returns the language chosen, "en" where none matched.
QString speakLanguageOf(const QLocale& locale = QLocale());

// The file of the player's language beside `baseName` (readme.txt -> readme.de.txt), the
// English name where the language is English or has none.
QStringList languageVariantsOf(const QString& fileName, const QLocale& locale = QLocale());

}  // namespace canvora::gui
