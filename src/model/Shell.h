#pragma once
// Opening the rules text in the system's text editor. The window starts a real editor; the
// driver and the tests record what would have been started (model/ScriptedOutside.h).

namespace canvora {

class Shell {
public:
  virtual ~Shell() = default;
  // Opens readme.txt from the program's folder without waiting for the editor.
  virtual void openRulesText() = 0;
};

}  // namespace canvora
