#pragma once
// The window's clock: the history is dated in the desktop's short forms of a date and a time
// (14.12.26 and 23:34 on a German desktop, 12/14/26 and 11:34 PM on an American one). The
// game keeps the words as written, so a kept game shows the date as it began.

#include "model/Clock.h"

namespace canvora::gui {

class DesktopClock final : public Clock {
public:
  float secondsSinceMidnight() override;
  std::string shortDate() override;
  std::string shortTime() override;
};

}  // namespace canvora::gui
