#pragma once
// The four weight sets as the tables hold them, the limits a shipped table keeps (ranges per
// group and round, the sample rows), and reading and writing table folders.

#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "WeightLimits.h"
#include "ai/NetworkLayout.h"

namespace canvora::train {

// weights[round][weight number], rounds and numbers 1-based as in Weights(i, r).
using WeightSets = std::array<std::vector<double>, RoundCount + 1>;

using Range = WeightRange;

// The range weight number i of round r must stay in.
Range rangeOf(int round, int i);
// The listed sample rows: their value in round r, or none for a free weight.
std::optional<double> fixedValue(int round, int i);

// Text1.txt .. Text4.txt of `folder`; empty when a table is missing or short.
std::optional<WeightSets> readTables(const std::filesystem::path& folder);
// Writes the four tables in the shipped format; false when a file cannot be written.
bool writeTables(const std::filesystem::path& folder, const WeightSets& sets);
// What the game would read back from the tables: every weight through its 5-character field.
WeightSets asShipped(const WeightSets& sets);
// The sets laid out for calcneurons.
void layOut(const WeightSets& sets, NetworkWeights& out);

}  // namespace canvora::train
