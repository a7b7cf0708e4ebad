#pragma once
// The time of day seeds the generator at start-up and dates the history.

#include <string>

namespace canvora {

class Clock {
public:
  virtual ~Clock() = default;
  virtual float secondsSinceMidnight() = 0;
  virtual std::string shortDate() = 0;
  virtual std::string shortTime() = 0;
};

// The system clock in the usual short forms.
class SystemClock final : public Clock {
public:
  float secondsSinceMidnight() override;
  std::string shortDate() override;
  std::string shortTime() override;
};

// A clock that always reads the same moment, so a scripted game replays byte for byte.
class FixedClock final : public Clock {
public:
  float secondsSinceMidnight() override { return 0.0f; }
  std::string shortDate() override { return "2000-01-01"; }
  std::string shortTime() override { return "12:00:00"; }
};

}  // namespace canvora
