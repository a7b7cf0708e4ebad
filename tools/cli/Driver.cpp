/*
 * Runs a script against one Game, line by line. `run` reads lines until the script ends or the
 * game asks to exit. `execute` skips blank and '#' lines and turns each thrown error into an exit
 * code, with the line number added to the message. `dispatch` takes the first word, runs the
 * matching entry of its table and then redraws the board. The constructor fixes the random source
 * at seed 0 and installs scripted dialogs and shell. `dump` prints the state and clears the
 * message boxes and launches recorded since the last dump.
 */
#include "Driver.h"

#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <string>

#include "CallProcedure.h"
#include "CommandArgs.h"
#include "Dump.h"
#include "HintCommand.h"
#include "PlayerInput.h"
#include "SetField.h"
#include "ai/BuiltInWeightSets.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/Levels.h"
#include "rules/AuctionLogWriter.h"
#include "rules/DrawBoard.h"
#include "rules/MenuCommands.h"
#include "rules/SavedGame.h"
#include "rules/Startup.h"

namespace canvora::cli {
namespace {

// Thrown through the game's handler, which cannot go on without an answer.
struct UnansweredBox {
  // The box's text, printed when the script fails.
  std::string text;
};

// The file is the rest of the line, blanks and all.
std::string fileArgument(Args& a, std::string_view command)
{
  // `rest` keeps inner and trailing blanks, so file names containing spaces survive.
  std::string file(a.rest());
  if (file.empty()) throw ScriptError(std::string(command) + " needs a file name");
  return file;
}

void saveCommand(const Game& g, Args& a)
{
  const std::string file = fileArgument(a, "save");
  const std::string text = savedGameText(g);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing before testing the stream catches errors from the final flush.
  out.close();
  if (!out) throw ScriptError("cannot write " + file);
}

void loadCommand(Game& g, Args& a)
{
  const std::string file = fileArgument(a, "load");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ScriptError("cannot read " + file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading to the end sets eof and fail, so only bad() marks a real read error.
  if (in.bad()) throw ScriptError("cannot read " + file);
  if (const std::string refusal = loadSavedGame(g, text); !refusal.empty())
    throw ScriptError("cannot load " + file + ": " + refusal);
  // The kept level's seats sit again; its tables came with the game.
  const auto set = weightSetWithHash(weightsHash(g));
  if (const auto level = set ? opponentsNamed(g.opponents, *set) : std::nullopt)
    seatLevel(g, *level, seedOfGameId(g.gameId));
  else
    handOverComputerSeats(g);
}

bool isIgnoredLine(std::string_view line)
{
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

Driver::Driver(std::ostream& out, std::ostream& err) : out_(out), err_(err), game_(std::make_unique<Game>())
{
  // The raw pointer is taken before ownership moves into the game, so `seed` can reseed the same
  // generator later.
  auto random = std::make_unique<SeededRandom>(0);
  random_ = random.get();
  game_->random = std::move(random);
  const ScriptedOutside outside = handOverScriptedOutside(*game_);
  handOverComputerSeats(*game_);
  dialogs_ = &outside.dialogs;
  shell_ = &outside.shell;
  // A Yes/No box with no queued answer throws out through the game's handler, and `execute`
  // reports it as Unanswered.
  dialogs_->onUnanswered = [](const std::string& text) { throw UnansweredBox{text}; };
  // Not seeding from the clock keeps runs of the same script repeatable.
  startup(*game_, /*seedFromClock=*/false);
}

Driver::~Driver() = default;

int Driver::run(std::istream& script)
{
  std::string line;
  // Every line is counted, ignored ones included, so error messages name the line as it stands in
  // the file.
  for (int number = 1; !game_->exitRequested && std::getline(script, line); ++number) {
    if (const int code = execute(line, number); code != ExitCode::Ok) return code;
  }
  return ExitCode::Ok;
}

int Driver::execute(std::string_view line, int lineNumber)
{
  // Lets scripts with "\r\n" endings run.
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (isIgnoredLine(line)) return ExitCode::Ok;
  const std::string where = "line " + std::to_string(lineNumber) + ": ";
  try {
    dispatch(line);
    return ExitCode::Ok;
  } catch (const ScriptError& e) {
    err_ << where << e.what() << '\n';
    return ExitCode::BadLine;
  } catch (const UnansweredBox& box) {
    err_ << where << "Yes/No box with no answer queued: " << dumpLine(box.text) << '\n';
    return ExitCode::Unanswered;
  } catch (const std::exception& e) {
    err_ << where << "the game failed: " << e.what() << '\n';
    return ExitCode::Failure;
  }
}

void Driver::dispatch(std::string_view line)
{
  Args words(line);
  const std::string command(words.word("command"));
  // The remainder keeps the blank that ended the command word; `rest` skips exactly that one.
  Args args(words.remainder());
  Game& g = *game_;

  using Command = void (*)(Driver&, Game&, Args&);
  struct Entry {
    std::string_view name;
    Command run;
  };
  static const std::array<Entry, 16> Commands = {{
      {"seed",
       [](Driver& d, Game&, Args& a) {
         const long long seed = a.whole("seed", 0, INT64_MAX);
         a.finish("seed");
         d.random_->seed(static_cast<std::uint64_t>(seed));
       }},
      {"newgame",
       [](Driver& d, Game& g, Args& a) {
         a.finish("newgame");
         // nextLevel_ is never cleared, so a level chosen once applies to every later newgame.
         if (d.nextLevel_) {
           // A driver's game has no id: its Master seats' draws follow the driver's seed alone.
           seatLevel(g, *d.nextLevel_, d.random_->state().value_or(0));
           g.opponents = opponentsName(*d.nextLevel_);
         }
         menuStartNewGame_Click(g);
       }},
      {"level",
       [](Driver& d, Game&, Args& a) {
         const std::string name(a.word("level"));
         a.finish("level");
         for (const Opponents level : AllOpponents) {
           std::string lower(opponentsName(level));
           // The typed name is compared with the lowercased level name, so "expert" matches but
           // "Expert" does not.
           for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
           if (name == lower) {
             d.nextLevel_ = level;
             return;
           }
         }
         throw ScriptError("no level '" + name + "': beginner, standard, expert or master");
       }},
      {"dblclick", [](Driver&, Game& g, Args& a) { dblclickCommand(g, a); }},
      {"click", [](Driver&, Game& g, Args& a) { clickCommand(g, a); }},
      {"type", [](Driver&, Game& g, Args& a) { typeCommand(g, a); }},
      {"key", [](Driver&, Game& g, Args& a) { keyCommand(g, a); }},
      {"answer",
       [](Driver& d, Game&, Args& a) {
         const std::string word(a.word("answer"));
         a.finish("answer");
         if (word != "yes" && word != "no") throw ScriptError("answer must be yes or no, not '" + word + "'");
         // Answers are queued in order for the boxes that come later.
         d.dialogs_->answers.push_back(word == "yes");
       }},
      {"set", [](Driver&, Game& g, Args& a) { setCommand(g, a); }},
      {"call", [](Driver& d, Game& g, Args& a) { callCommand(g, a, d.out_); }},
      {"hint", [](Driver& d, Game& g, Args& a) { hintCommand(g, a, d.out_); }},
      {"dump",
       [](Driver& d, Game&, Args& a) {
         a.finish("dump");
         d.dump();
       }},
      {"log",
       [](Driver& d, Game& g, Args& a) {
         a.finish("log");
         for (const std::string& line : logLines(g.auctionLog)) d.out_ << line << '\n';
       }},
      {"save", [](Driver&, Game& g, Args& a) { saveCommand(g, a); }},
      {"load", [](Driver&, Game& g, Args& a) { loadCommand(g, a); }},
      {"autoplay",
       [](Driver&, Game& g, Args& a) {
         a.finish("autoplay");
         if (g.GameState == State::NoGame) throw ScriptError("autoplay needs a game: start one with newgame");
         if (!autoplay(g))
           throw ScriptError("the autopilot could not move the game on in turn state " + std::to_string(g.GameState));
       }},
  }};

  for (const Entry& e : Commands) {
    if (e.name != command) continue;
    e.run(*this, g, args);
    // `set` and `call` reach the record past the event routing, which draws after every event.
    drawBoard(g);
    return;
  }
  throw ScriptError("unknown command '" + command + "'");
}

void Driver::dump()
{
  // Clearing after printing means each dump lists only the boxes and launches since the previous
  // one.
  out_ << dumpLine(stateJson(*game_, dialogs_->shown, shell_->launched)) << '\n';
  dialogs_->shown.clear();
  shell_->launched.clear();
}

}  // namespace canvora::cli
