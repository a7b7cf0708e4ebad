/*
 * Moves weight sets to and from the game's `GameRecord`, whose `Weights[i][round]` is what the
 * game's loaders fill and `layOutNetwork` reads. Each vector is indexed from 1, with index 0
 * unused. `asShipped` round-trips the sets through the table text, so training plays with the
 * values the game would read back.
 */
#include "WeightSets.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "WeightField.h"
#include "WeightLimits.h"
#include "ai/NetworkLayout.h"
#include "ai/TableLoaders.h"

namespace canvora::train {
namespace {

// Yields an empty text when some weight does not fit a field; `writeTables` checks every field
// before writing.
std::string tableText(const std::vector<double>& weights)
{
  // Training clips every weight into its range, so every weight fits a field.
  return weightTableText(weights).value_or(std::string());
}

std::filesystem::path tablePath(const std::filesystem::path& folder, int round)
{
  return folder / ("Text" + std::to_string(round) + ".txt");
}

}  // namespace

Range rangeOf(int round, int i) { return weightRangeOf(round, i); }

std::optional<double> fixedValue(int round, int i) { return sampleRowValue(round, i); }

std::optional<WeightSets> readTables(const std::filesystem::path& folder)
{
  auto record = std::make_unique<GameRecord>();
  // A nonzero result from the folder loader means a table could not be loaded.
  if (loadWeightFolder(*record, folder) != 0) return std::nullopt;
  WeightSets sets;
  for (int round = 1; round <= RoundCount; ++round) {
    // Sized `WeightCount` + 1 so that 1-based weight numbers index directly; `sets[0]` stays
    // empty.
    sets[round].assign(WeightCount + 1, 0.0);
    for (int i = 1; i <= WeightCount; ++i) sets[round][i] = record->Weights[i][round];
  }
  return sets;
}

bool writeTables(const std::filesystem::path& folder, const WeightSets& sets)
{
  std::error_code error;
  // Failure to create the folder is not reported here; it surfaces when opening a file fails
  // below.
  std::filesystem::create_directories(folder, error);
  for (int round = 1; round <= RoundCount; ++round) {
    for (int i = 1; i <= WeightCount; ++i)
      if (!weightField(sets[round][i])) return false;
    std::ofstream out(tablePath(folder, round), std::ios::binary);
    out << tableText(sets[round]);
    if (!out) return false;
  }
  return true;
}

WeightSets asShipped(const WeightSets& sets)
{
  auto record = std::make_unique<GameRecord>();
  WeightSets shipped;
  for (int round = 1; round <= RoundCount; ++round) {
    // The numbers are passed through the 5-character text fields, so each weight comes back
    // rounded as the game reads it.
    loadWeightTable(*record, round, tableText(sets[round]));
    shipped[round].assign(WeightCount + 1, 0.0);
    for (int i = 1; i <= WeightCount; ++i) shipped[round][i] = record->Weights[i][round];
  }
  return shipped;
}

void layOut(const WeightSets& sets, NetworkWeights& out)
{
  auto record = std::make_unique<GameRecord>();
  for (int round = 1; round <= RoundCount; ++round)
    for (int i = 1; i <= WeightCount; ++i) record->Weights[i][round] = static_cast<float>(sets[round][i]);
  layOutNetwork(out, *record);
}

}  // namespace canvora::train
