#pragma once
// Opening the rules text in the system's text editor. The window starts a real editor;
// tests and the driver record what would have been started.

#include <string>
#include <vector>

namespace canvora {

class Shell {
public:
  virtual ~Shell() = default;
  // Opens readme.txt from the program's folder without waiting for the editor.
  virtual void openRulesText() = 0;
};

class RecordingShell : public Shell {
public:
  void openRulesText() override { launched.push_back({"editor", "readme.txt"}); }
  std::vector<std::vector<std::string>> launched;  // program and arguments of each start
};

}  // namespace canvora
