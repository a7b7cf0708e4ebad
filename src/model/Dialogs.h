#pragma once
// Modal message boxes captioned "Canvora". The window shows real ones; tests and the
// driver answer from a queue and keep a record of what was asked.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace canvora {

class Dialogs {
public:
  virtual ~Dialogs() = default;
  virtual void message(const std::string& text) = 0;   // OK button only
  virtual bool askYesNo(const std::string& text) = 0;  // true for Yes
};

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

}  // namespace canvora
