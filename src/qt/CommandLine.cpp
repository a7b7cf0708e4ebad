#include "qt/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "qt/Application.h"
#include "qt/Language.h"

namespace canvora::gui {

std::optional<int> answerCommandLine(int argc, char** argv)
{
  // A program without a window, only to read the options and say its words in the player's
  // language; the game's QApplication is made after it is gone.
  QCoreApplication terminal(argc, argv);
  nameApplication();
  speakLanguageOf();
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("CommandLine", "Trade paintings at auction against three computer players.",
                                  "canvora --help: what the game is, under the line of its usage"));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  // Options this parser does not know are Qt's or a mistake: either way the window decides.
  (void)parser.parse(QCoreApplication::arguments());
  if (parser.isSet(QStringLiteral("help-all")))
    parser.process({QCoreApplication::arguments().constFirst(), QStringLiteral("--help-all")});
  if (parser.isSet(help)) parser.showHelp(0);
  if (parser.isSet(version)) parser.showVersion();
  return std::nullopt;
}

}  // namespace canvora::gui
