/*
 * Builds the one-line usage and the full help. The help appends each mode's option help, taken
 * from its OptionReader. The default-valued options structs serve only as the targets those
 * readers bind to; nothing is read into them.
 */
#include "Help.h"

#include "Fuzz.h"
#include "Simulate.h"
#include "Tournament.h"

namespace canvora::cli {

std::string cliUsage()
{
  return "usage: canvora-cli [SCRIPT] | simulate [options] | fuzz [options] | tournament [options] | --help\n";
}

std::string cliHelp()
{
  // Local defaults, only to build the readers whose help() text is used.
  SimulationOptions simulation;
  FuzzOptions fuzzing;
  TournamentOptions playing;
  return cliUsage() +
         "\n"
         "usage: canvora-cli [SCRIPT]\n"
         "  Plays one game headless from the script in the file SCRIPT, or from standard input, one\n"
         "  command a line (the command language is in docs/cli.md). `save FILE` keeps the game in\n"
         "  FILE and `load FILE` goes on with a game so kept; `log` prints the auction log; `hint\n"
         "  [PLAYOUTS]` prints what the look ahead would do in Doris's seat, the game left as it was;\n"
         "  `level beginner|standard|expert|master` chooses the computer seats of the next `newgame`. Exit\n"
         "  code 0 at the end of the script, 1 when the game fails, 2 on a bad line or a file that is\n"
         "  not a saved game, 3 on a Yes/No box with no answer queued.\n"
         "\n" +
         simulateOptions(simulation).help() + "\n" + fuzzOptions(fuzzing).help() + "\n" +
         tournamentOptions(playing).help();
}

}  // namespace canvora::cli
