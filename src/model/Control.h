#pragma once
// One control of the window as data: the Qt layer makes its widget match this after
// every handler, the driver dumps it, the tests read it.

#include <string>

namespace canvora {

struct Control {
  std::string caption;
  bool enabled = true;
  bool visible = true;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::string color = "#000000";  // text colour
  std::string tooltip;
  int picture = 0;       // card-face picture 1..30, 0 for none
  std::string shortcut;  // menu items only

  bool operator==(const Control&) const = default;

  void place(int l, int t, int w, int h)
  {
    left = l;
    top = t;
    width = w;
    height = h;
  }
};

namespace Colour {
inline const std::string White = "#FFFFFF";
inline const std::string Black = "#000000";
inline const std::string Red = "#FF0000";
}  // namespace Colour

}  // namespace canvora
