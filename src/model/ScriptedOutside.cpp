/*
 * Answers Yes/No boxes from a queue and gives a game its scripted dialogs, recording shell and
 * fixed clock.
 */
#include "model/ScriptedOutside.h"

#include <memory>

namespace canvora {

bool ScriptedDialogs::askYesNo(const std::string& text)
{
  // The handler runs before any answer is taken, so a throw leaves the box unrecorded in shown.
  if (answers.empty() && onUnanswered) onUnanswered(text);
  bool answer = false;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  shown.push_back({text, true, answer});
  return answer;
}

ScriptedOutside handOverScriptedOutside(Game& g)
{
  auto dialogs = std::make_unique<ScriptedDialogs>();
  auto shell = std::make_unique<RecordingShell>();
  ScriptedOutside parts{*dialogs, *shell};
  g.dialogs = std::move(dialogs);
  g.shell = std::move(shell);
  g.clock = std::make_unique<FixedClock>();
  return parts;
}

}  // namespace canvora
