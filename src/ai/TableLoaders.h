#pragma once
// Reading the shipped text tables into the record.

#include <filesystem>
#include <string_view>

#include "model/GameRecord.h"

namespace canvora {

// Fills weight set `round` (1..4) from a table of 7-character records; returns the
// number of records read. Weights the text does not hold are left as they are.
int loadWeightTable(GameRecord& r, int round, std::string_view text);
// Fills column 1 of PlayParamA (21 values) or PlayParamB (20 values) from lines ended by CR LF.
void loadPlayParamA(GameRecord& r, std::string_view text);
void loadPlayParamB(GameRecord& r, std::string_view text);
// Fills weight sets 1..4 from Text1.txt .. Text4.txt of `folder`, as the trainer writes them;
// 0 when all four hold every weight, else the first round whose table is missing or short.
int loadWeightFolder(GameRecord& r, const std::filesystem::path& folder);

}  // namespace canvora
