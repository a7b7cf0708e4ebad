#pragma once
// Reading the JSON files the game keeps (a kept game, the player's statistics): each reader
// is told where in the file its value stands ("record.table.bidBox"), and refuses a value
// that is missing or of the wrong kind with one line that says so.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace canvora {

struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// `object`'s member `name`; `where` is the path of the object with its dot ("record.", or
// "" at the top).
const nlohmann::ordered_json& member(const nlohmann::ordered_json& object, const std::string& where,
                                     std::string_view name);
// A whole number in lo..hi.
long wholeIn(const nlohmann::ordered_json& j, const std::string& where, long lo, long hi);
// A whole number of at least lo: a count.
long wholeFrom(const nlohmann::ordered_json& j, const std::string& where, long lo);
bool truthIn(const nlohmann::ordered_json& j, const std::string& where);
std::string textIn(const nlohmann::ordered_json& j, const std::string& where);

}  // namespace canvora
