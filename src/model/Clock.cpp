#include "model/Clock.h"

#include <chrono>
#include <ctime>

namespace canvora {
namespace {
std::tm localNow()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string format(const char* pattern)
{
  const std::tm local = localNow();
  char text[64];
  const std::size_t length = std::strftime(text, sizeof text, pattern, &local);
  return std::string(text, length);
}
}  // namespace

float SystemClock::secondsSinceMidnight()
{
  const std::tm local = localNow();
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

std::string SystemClock::shortDate() { return format("%x"); }
std::string SystemClock::shortTime() { return format("%X"); }

}  // namespace canvora
