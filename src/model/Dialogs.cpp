/*
 * Answers yes/no questions from a queue and records each question shown.
 */
#include "model/Dialogs.h"

namespace canvora {

bool ScriptedDialogs::askYesNo(const std::string& text)
{
  // When the queue is empty, onUnanswered is called first and the answer is No.
  if (answers.empty() && onUnanswered) onUnanswered(text);
  bool answer = false;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  shown.push_back({text, true, answer});
  return answer;
}

}  // namespace canvora
