#pragma once
// The driver's canonical text of the whole state: one JSON object on one line.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/Game.h"
#include "model/ScriptedOutside.h"

namespace canvora::cli {

nlohmann::ordered_json recordJson(const GameRecord& r);
nlohmann::ordered_json controlsJson(const Board& board);
nlohmann::ordered_json messagesJson(const std::vector<ShownMessage>& shown);

// `shown` and `launched` are what happened since the previous dump.
nlohmann::ordered_json stateJson(const Game& g, const std::vector<ShownMessage>& shown,
                                 const std::vector<std::vector<std::string>>& launched);
// One line, no newline; bytes that are not UTF-8 come out as U+FFFD rather than failing.
std::string dumpLine(const nlohmann::ordered_json& state);

}  // namespace canvora::cli
