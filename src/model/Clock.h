#pragma once
// The time of day seeds the generator at start-up and dates the history.

#include <chrono>
#include <string>

namespace canvora {

class Clock {
public:
  virtual ~Clock() = default;
  virtual float secondsSinceMidnight() = 0;
  virtual std::string shortDate() = 0;
  virtual std::string shortTime() = 0;
};

// The local time of day at `moment` in seconds, the fraction of the second kept as far as
// single precision holds it, so two starts within one second seed different games.
float secondsSinceMidnightAt(std::chrono::system_clock::time_point moment);

}  // namespace canvora
