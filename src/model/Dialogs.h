#pragma once
// Modal message boxes captioned "Canvora". The window shows real ones; the driver and the
// tests answer from a queue (model/ScriptedOutside.h).

#include <string>

namespace canvora {

class Dialogs {
public:
  virtual ~Dialogs() = default;
  virtual void message(const std::string& text) = 0;   // OK button only
  virtual bool askYesNo(const std::string& text) = 0;  // true for Yes
};

}  // namespace canvora
