#pragma once
// The headless driver: one game with scripted message boxes, a recording shell and a
// fixed clock, run line by line from a script.

#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string_view>

#include "ai/BuiltInWeightSets.h"
#include "model/Game.h"
#include "model/ScriptedOutside.h"

namespace canvora::cli {

namespace ExitCode {
constexpr int Ok = 0;
constexpr int Failure = 1;     // the game itself failed
constexpr int BadLine = 2;     // unknown command, bad argument, index out of range
constexpr int Unanswered = 3;  // a Yes/No box with no answer queued
}  // namespace ExitCode

class Driver {
public:
  // Results and dumps go to `out`, the one-line reason for stopping to `err`.
  Driver(std::ostream& out, std::ostream& err);
  ~Driver();

  // Runs every line until the end, an error, or the game asking to exit.
  int run(std::istream& script);
  // Runs one line; `lineNumber` only names it in a message. Returns an exit code, Ok to go on.
  int execute(std::string_view line, int lineNumber);

  Game& game() { return *game_; }

private:
  void dispatch(std::string_view line);
  void dump();

  std::ostream& out_;
  std::ostream& err_;
  std::unique_ptr<Game> game_;
  SeededRandom* random_;
  ScriptedDialogs* dialogs_;
  RecordingShell* shell_;
  // Chosen by `level`: the computer seats of the next new game; none keeps the game's own.
  std::optional<Opponents> nextLevel_;
};

}  // namespace canvora::cli
