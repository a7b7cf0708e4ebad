#pragma once
// What every weight table the game ships keeps: the range of each group of weights by
// round, and the sample rows whose values are fixed. Shared by the generator and the trainer.

#include <array>
#include <optional>

#include "model/GameRecord.h"
#include "model/NetworkWeights.h"

namespace canvora {

struct WeightGroup {
  int first, last;  // weight numbers
};

// The weight numbers as weightNumber gives them: inputs to hidden first, then the hidden biases,
// hidden to output, and the output bias last.
constexpr int LastInputWeight = InputCount * HiddenCount;       // 3800
constexpr int LastHiddenBias = LastInputWeight + HiddenCount;   // 3840
constexpr int LastOutputWeight = LastHiddenBias + HiddenCount;  // 3880
constexpr int OutputBias = LastOutputWeight + 1;                // 3881
static_assert(OutputBias == WeightCount);

// Inputs to hidden, hidden biases, hidden to output, output bias.
constexpr std::array<WeightGroup, 4> WeightGroups = {{{1, LastInputWeight},
                                                      {LastInputWeight + 1, LastHiddenBias},
                                                      {LastHiddenBias + 1, LastOutputWeight},
                                                      {OutputBias, OutputBias}}};

struct WeightRange {
  double low, high;
};

// [round - 1][group]
constexpr std::array<std::array<WeightRange, 4>, 4> WeightRanges = {{
    {{{-1.63, 2.11}, {-0.407, 0.290}, {-1.53, 1.48}, {3.11, 3.11}}},
    {{{-1.05, 0.869}, {-0.222, 0.244}, {-0.787, 1.02}, {1.61, 1.61}}},
    {{{-1.49, 1.71}, {-0.321, 0.209}, {-1.01, 1.18}, {2.68, 2.68}}},
    {{{-3.39, 5.59}, {-0.459, 0.239}, {-1.63, 1.07}, {3.34, 3.34}}},
}};

struct SampleRow {
  int weight;
  std::array<double, 4> byRound;
};

constexpr std::array<SampleRow, 6> SampleRows = {{
    {1, {-0.0149, 0.223, -0.087, 0.0805}},
    {2, {-0.0443, -0.211, 0.162, -0.233}},
    {3, {-0.0151, -0.0382, -0.227, 0.037}},
    {LastInputWeight + 1, {0.114, -0.00331, -0.197, 0.219}},
    {LastHiddenBias + 1, {-0.435, 0.174, -0.201, 0.183}},
    {OutputBias, {3.11, 1.61, 2.68, 3.34}},
}};

// The range weight number i of round r (1..4) must stay in.
constexpr WeightRange weightRangeOf(int round, int i)
{
  for (std::size_t g = 0; g < WeightGroups.size(); ++g)
    if (i >= WeightGroups[g].first && i <= WeightGroups[g].last) return WeightRanges[round - 1][g];
  return {0, 0};
}

// The fixed value of a sample row in round r, none for a free weight.
constexpr std::optional<double> sampleRowValue(int round, int i)
{
  for (const SampleRow& row : SampleRows)
    if (row.weight == i) return row.byRound[round - 1];
  return std::nullopt;
}

}  // namespace canvora
