// Writes the weight tables Text1.txt .. Text4.txt (rounds 1..4) of the network the
// computer players value cards with. The values are seeded stand-ins of the right shape
// and ranges; the shipped tables are trained (canvora-train), and these random ones stay
// as the baseline that training is measured against:
//   canvora-weightgen --seed 1 --out data/baseline

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "WeightField.h"
#include "game/GameRecord.h"
#include "game/Random.h"

namespace {

using canvora::WeightCount;

struct Group {
  int first, last;
  bool concentrated;  // input weights: most of them small, so few hidden units saturate
};

constexpr std::array<Group, 4> Groups = {{
    {1, 3800, true},        // inputs to hidden
    {3801, 3840, false},    // hidden biases
    {3841, 3880, false},    // hidden to output
    {3881, 3881, false},    // output bias
}};

struct Range {
  double low, high;
};

// [round][group]; every end point is written at least once so the tables span the
// whole range the network is meant to see.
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

// Rows the game's checks know by value.
constexpr std::array<Sample, 6> Samples = {{
    {1, {-0.0149, 0.223, -0.087, 0.0805}},
    {2, {-0.0443, -0.211, 0.162, -0.233}},
    {3, {-0.0151, -0.0382, -0.227, 0.037}},
    {3801, {0.114, -0.00331, -0.197, 0.219}},
    {3841, {-0.435, 0.174, -0.201, 0.183}},
    {3881, {3.11, 1.61, 2.68, 3.34}},
}};

std::vector<double> drawWeights(canvora::Random& random, int round)
{
  std::vector<double> weights(WeightCount + 1, 0.0);
  std::vector<bool> placed(WeightCount + 1, false);
  for (const Sample& sample : Samples) {
    weights[sample.weight] = sample.byRound[round - 1];
    placed[sample.weight] = true;
  }
  for (std::size_t g = 0; g < Groups.size(); ++g) {
    const Group& group = Groups[g];
    const Range range = Ranges[round - 1][g];
    for (const double end : {range.low, range.high}) {
      bool reached = false;
      for (int i = group.first; i <= group.last; ++i) reached = reached || (placed[i] && weights[i] == end);
      if (reached) continue;
      int at;
      do at = group.first - 1 + canvora::randomDraw(random, group.last - group.first + 1);
      while (placed[at]);
      weights[at] = end;
      placed[at] = true;
    }
    for (int i = group.first; i <= group.last; ++i) {
      if (placed[i]) continue;
      if (group.concentrated) {
        const double u = 2.0 * random.next() - 1.0;
        const double cube = u * u * u;
        weights[i] = cube * (cube < 0 ? -range.low : range.high);
      } else {
        weights[i] = range.low + random.next() * (range.high - range.low);
      }
    }
  }
  return weights;
}

bool writeTable(const std::filesystem::path& file, const std::vector<double>& weights)
{
  std::string text;
  text.reserve(WeightCount * 7);
  for (int i = 1; i <= WeightCount; ++i) {
    const auto field = canvora::weightField(weights[i]);
    if (!field) {
      std::cerr << "weight " << i << " does not fit a field: " << weights[i] << '\n';
      return false;
    }
    text += *field;
    text += "\r\n";
  }
  std::ofstream out(file, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

int usage()
{
  std::cerr << "usage: canvora-weightgen --seed N --out DIR\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv)
{
  std::uint64_t seed = 0;
  bool seeded = false;
  std::filesystem::path outDir;
  for (int a = 1; a < argc; ++a) {
    const std::string_view arg = argv[a];
    if (a + 1 >= argc) return usage();
    if (arg == "--seed") {
      try {
        std::size_t used = 0;
        const std::string value = argv[++a];
        seed = std::stoull(value, &used);
        if (used != value.size()) return usage();
      } catch (const std::exception&) {
        return usage();
      }
      seeded = true;
    } else if (arg == "--out") {
      outDir = argv[++a];
    } else {
      return usage();
    }
  }
  if (!seeded || outDir.empty()) return usage();

  std::error_code error;
  std::filesystem::create_directories(outDir, error);
  canvora::SeededRandom random(seed);
  for (int round = 1; round <= canvora::RoundCount; ++round) {
    const auto file = outDir / ("Text" + std::to_string(round) + ".txt");
    if (!writeTable(file, drawWeights(random, round))) {
      std::cerr << "could not write " << file << '\n';
      return 1;
    }
  }
  return 0;
}
