#pragma once
// The outside world of a game played without a window: message boxes answered from a
// queue, an editor that is only recorded, and a clock that always reads the same moment, so
// that a game replays byte for byte. The driver, the tools, the benchmarks and the tests
// hand it over; the window hands over real ones.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/Clock.h"
#include "model/Dialogs.h"
#include "model/Game.h"
#include "model/Shell.h"

namespace canvora {

struct ShownMessage {
  std::string text;
  bool yesNo = false;
  std::optional<bool> answer;  // for a Yes/No box
};

// Answers Yes/No boxes from a queue; an empty queue answers No unless a handler for
// the empty case says otherwise.
class ScriptedDialogs : public Dialogs {
public:
  void message(const std::string& text) override { shown.push_back({text, false, std::nullopt}); }
  bool askYesNo(const std::string& text) override;

  std::deque<bool> answers;
  std::vector<ShownMessage> shown;
  // Called when a Yes/No box finds no queued answer; it may throw to stop a script.
  std::function<void(const std::string&)> onUnanswered;
};

class RecordingShell : public Shell {
public:
  void openRulesText() override { launched.push_back({"editor", "readme.txt"}); }
  std::vector<std::vector<std::string>> launched;  // program and arguments of each start
};

// A clock that always reads the same moment.
class FixedClock final : public Clock {
public:
  float secondsSinceMidnight() override { return 0.0f; }
  std::string shortDate() override { return "2000-01-01"; }
  std::string shortTime() override { return "12:00:00"; }
};

// The parts handed over, for whoever reads what the game asked or started.
struct ScriptedOutside {
  ScriptedDialogs& dialogs;
  RecordingShell& shell;
};

ScriptedOutside handOverScriptedOutside(Game& g);

}  // namespace canvora
