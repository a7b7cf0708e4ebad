#include "WeightSets.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "WeightField.h"
#include "ai/TableLoaders.h"

namespace canvora::train {
namespace {

struct Group {
  int first, last;
};
constexpr std::array<Group, 4> Groups = {{{1, 3800}, {3801, 3840}, {3841, 3880}, {3881, 3881}}};

// [round - 1][group]: the ranges the game's tables are documented to keep, as in
// canvora-weightgen.
constexpr std::array<std::array<Range, 4>, 4> Ranges = {{
    {{{-1.63, 2.11}, {-0.407, 0.290}, {-1.53, 1.48}, {3.11, 3.11}}},
    {{{-1.05, 0.869}, {-0.222, 0.244}, {-0.787, 1.02}, {1.61, 1.61}}},
    {{{-1.49, 1.71}, {-0.321, 0.209}, {-1.01, 1.18}, {2.68, 2.68}}},
    {{{-3.39, 5.59}, {-0.459, 0.239}, {-1.63, 1.07}, {3.34, 3.34}}},
}};

struct Sample {
  int weight;
  std::array<double, 4> byRound;
};
constexpr std::array<Sample, 6> Samples = {{
    {1, {-0.0149, 0.223, -0.087, 0.0805}},
    {2, {-0.0443, -0.211, 0.162, -0.233}},
    {3, {-0.0151, -0.0382, -0.227, 0.037}},
    {3801, {0.114, -0.00331, -0.197, 0.219}},
    {3841, {-0.435, 0.174, -0.201, 0.183}},
    {3881, {3.11, 1.61, 2.68, 3.34}},
}};

std::string tableText(const std::vector<double>& weights)
{
  std::string text;
  text.reserve(WeightCount * 7);
  for (int i = 1; i <= WeightCount; ++i) {
    const auto field = weightField(weights[i]);
    text += field ? *field : std::string(" 0   ");
    text += "\r\n";
  }
  return text;
}

std::filesystem::path tablePath(const std::filesystem::path& folder, int round)
{
  return folder / ("Text" + std::to_string(round) + ".txt");
}

}  // namespace

Range rangeOf(int round, int i)
{
  for (std::size_t g = 0; g < Groups.size(); ++g)
    if (i >= Groups[g].first && i <= Groups[g].last) return Ranges[round - 1][g];
  return {0, 0};
}

std::optional<double> fixedValue(int round, int i)
{
  for (const Sample& s : Samples)
    if (s.weight == i) return s.byRound[round - 1];
  return std::nullopt;
}

std::optional<WeightSets> readTables(const std::filesystem::path& folder)
{
  auto record = std::make_unique<GameRecord>();
  for (int round = 1; round <= RoundCount; ++round) {
    std::ifstream in(tablePath(folder, round), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (loadWeightTable(*record, round, text) < WeightCount) return std::nullopt;
  }
  WeightSets sets;
  for (int round = 1; round <= RoundCount; ++round) {
    sets[round].assign(WeightCount + 1, 0.0);
    for (int i = 1; i <= WeightCount; ++i) sets[round][i] = record->Weights[i][round];
  }
  return sets;
}

bool writeTables(const std::filesystem::path& folder, const WeightSets& sets)
{
  std::error_code error;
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
