/*
 * Readers over nlohmann ordered_json that either return the requested value or throw Refusal with
 * a message naming the path passed as `where`. member finds a named member of an object. The
 * number readers all go through wholeNumber, so their range checks compare a long that never
 * wrapped.
 */
#include "rules/JsonReading.h"

#include <cstdint>
#include <limits>

namespace canvora {
namespace {

using nlohmann::ordered_json;

// The number as a long; one too large for a long is refused rather than wrapped, so that a
// huge count cannot come back negative.
long wholeNumber(const ordered_json& j, const std::string& where)
{
  if (!j.is_number_integer()) throw Refusal(where + " is not a whole number");
  // nlohmann keeps some non-negative integers as unsigned. These are compared with the largest
  // long before converting, so 2^63 with a 64-bit long is refused rather than turned negative.
  if (j.is_number_unsigned()) {
    if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long>::max()))
      throw Refusal(where + " is out of range");
    return static_cast<long>(j.get<std::uint64_t>());
  }
  return j.get<long>();
}

}  // namespace

const ordered_json& member(const ordered_json& object, const std::string& where, std::string_view name)
{
  // A value that is not an object gives the same "missing" message as an absent member.
  if (!object.is_object()) throw Refusal(where + std::string(name) + " is missing");
  const auto it = object.find(name);
  if (it == object.end()) throw Refusal(where + std::string(name) + " is missing");
  return *it;
}

long wholeIn(const ordered_json& j, const std::string& where, long lo, long hi)
{
  const long v = wholeNumber(j, where);
  // For example, wholeIn(j, "record.Round", 1, 4) on 5 throws "record.Round is 5, out of range
  // 1..4".
  if (v < lo || v > hi)
    throw Refusal(where + " is " + std::to_string(v) + ", out of range " + std::to_string(lo) + ".." +
                  std::to_string(hi));
  return v;
}

long wholeFrom(const ordered_json& j, const std::string& where, long lo)
{
  const long v = wholeNumber(j, where);
  if (v < lo) throw Refusal(where + " is " + std::to_string(v) + ", below " + std::to_string(lo));
  return v;
}

bool truthIn(const ordered_json& j, const std::string& where)
{
  if (!j.is_boolean()) throw Refusal(where + " is not true or false");
  return j.get<bool>();
}

std::string textIn(const ordered_json& j, const std::string& where)
{
  if (!j.is_string()) throw Refusal(where + " is not text");
  return j.get<std::string>();
}

}  // namespace canvora
