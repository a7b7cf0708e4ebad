/*
 * Turns a moment into the local seconds since midnight, keeping the part below one second.
 */
#include "model/Clock.h"

#include <chrono>
#include <ctime>

namespace canvora {
namespace {
std::tm localAt(std::time_t moment)
{
  std::tm local{};
  localtime_r(&moment, &local);
  return local;
}
}  // namespace

float secondsSinceMidnightAt(std::chrono::system_clock::time_point moment)
{
  using namespace std::chrono;
  const auto whole = floor<seconds>(moment);
  const std::tm local = localAt(system_clock::to_time_t(whole));
  const duration<double> fraction = moment - whole;
  // At 14:30:05.25 this gives 50400 + 1800 + 5 + 0.25 = 52205.25.
  return static_cast<float>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + fraction.count());
}

}  // namespace canvora
