#include "qt/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include "qt/EngineWords.h"

namespace canvora::gui {
namespace {

const QString TranslationsFolder = QStringLiteral(":/i18n");

// The two-letter languages of `locale`'s list, most wanted first, each once.
QStringList languagesWanted(const QLocale& locale)
{
  QStringList languages;
  for (const QString& name : locale.uiLanguages()) {
    const QString language = name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (!language.isEmpty() && !languages.contains(language)) languages << language;
  }
  return languages;
}

// The first language wanted that the game speaks; English, which needs no file, ends the
// search, so that "en:de" stays English.
QString chosenLanguage(const QLocale& locale)
{
  const QStringList shipped = shippedLanguages();
  for (const QString& language : languagesWanted(locale)) {
    if (language == QLatin1String("en")) break;
    if (shipped.contains(language)) return language;
  }
  return QStringLiteral("en");
}

}  // namespace

QStringList shippedLanguages()
{
  QStringList languages;
  for (const QString& file : QDir(TranslationsFolder).entryList({QStringLiteral("canvora_*.qm")}, QDir::Files))
    languages << QFileInfo(file).completeBaseName().section(QLatin1Char('_'), 1);
  return languages;
}

LanguageTranslations::LanguageTranslations(const QLocale& locale, QObject* parent)
    : QObject(parent), language_(chosenLanguage(locale))
{
  translateEngineWords();
  if (language_ == QLatin1String("en")) return;
  if (game_.load(QStringLiteral("canvora_") + language_, TranslationsFolder))
    QCoreApplication::installTranslator(&game_);
  // Qt's own buttons and dialogs, from the system's translations where they are installed.
  if (qtOwn_.load(QStringLiteral("qtbase_") + language_, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtOwn_);
}

LanguageTranslations::~LanguageTranslations()
{
  // Removing one never installed does no harm.
  QCoreApplication::removeTranslator(&qtOwn_);
  QCoreApplication::removeTranslator(&game_);
}

QString speakLanguageOf(const QLocale& locale)
{
  return (new LanguageTranslations(locale, QCoreApplication::instance()))->language();
}

QStringList languageVariantsOf(const QString& fileName, const QLocale& locale)
{
  const QString language = chosenLanguage(locale);
  if (language == QLatin1String("en")) return {fileName};
  const QFileInfo name(fileName);
  return {name.completeBaseName() + QLatin1Char('.') + language + QLatin1Char('.') + name.suffix(), fileName};
}

}  // namespace canvora::gui
