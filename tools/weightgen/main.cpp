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

#include "OptionReader.h"
#include "WeightField.h"
#include "WeightLimits.h"
#include "model/GameRecord.h"
#include "model/Random.h"

namespace {

using canvora::WeightCount;

// Fills a table for one round; index 0 stays unused because weightTableText writes from
// weights[1]. Sample rows are fixed first, and the remaining weights are then drawn within each
// group's range.
std::vector<double> drawWeights(canvora::Random& random, int round)
{
  std::vector<double> weights(WeightCount + 1, 0.0);
  std::vector<bool> placed(WeightCount + 1, false);
  for (const canvora::SampleRow& sample : canvora::SampleRows) {
    weights[sample.weight] = sample.byRound[round - 1];
    placed[sample.weight] = true;
  }
  // For the output bias group, the sample row already sets weight 3881 to the round's single range
  // value (3.11 in round 1), so both ends count as reached and nothing is drawn.
  for (std::size_t g = 0; g < canvora::WeightGroups.size(); ++g) {
    const canvora::WeightGroup& group = canvora::WeightGroups[g];
    const canvora::WeightRange range = canvora::WeightRanges[round - 1][g];
    // Input weights mostly small, so few hidden units saturate.
    const bool concentrated = g == 0;
    // Puts each range end on some weight of the group, so the table spans its whole range. An end
    // that a sample row already holds is not placed again.
    for (const double end : {range.low, range.high}) {
      bool reached = false;
      for (int i = group.first; i <= group.last; ++i) reached = reached || (placed[i] && weights[i] == end);
      if (reached) continue;
      int at;
      // Retries until it finds a slot that no sample row or earlier end has taken.
      do at = group.first - 1 + canvora::randomDraw(random, group.last - group.first + 1);
      while (placed[at]);
      weights[at] = end;
      placed[at] = true;
    }
    for (int i = group.first; i <= group.last; ++i) {
      if (placed[i]) continue;
      if (concentrated) {
        const double u = 2.0 * random.next() - 1.0;
        const double cube = u * u * u;
        // Negative cubes scale by -low and positive ones by high, so the value stays inside the
        // range. For example, u = -0.5 gives a cube of -0.125, which becomes -0.204 with the round
        // 1 low of -1.63.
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
  const std::optional<std::string> text = canvora::weightTableText(weights);
  if (!text) {
    std::cerr << "a weight does not fit a table field\n";
    return false;
  }
  // Binary mode writes the CR LF from weightTableText unchanged, without newline translation.
  std::ofstream out(file, std::ios::binary);
  out << *text;
  // Also false when the file could not be opened.
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
  std::uint64_t seed = 0;
  std::string outDir;
  canvora::cli::OptionReader reader("canvora-weightgen",
                                    "Writes seeded random weight tables Text1.txt .. Text4.txt of the network's shape "
                                    "and ranges: the baseline training is measured against.");
  reader.seed("--seed", "seed of the random weights", seed).required();
  reader.text("--out", "DIR", "folder the tables are written to", outDir).required();
  if (const auto exit = canvora::cli::readOptions(reader, "canvora-weightgen", argc, argv, 1, std::cout, std::cerr))
    return *exit;

  std::error_code error;
  // The error is ignored here; a folder that is missing later shows up as a failed write in
  // writeTable.
  std::filesystem::create_directories(outDir, error);
  // One generator serves all four rounds, so the seed fixes the whole set of files.
  canvora::SeededRandom random(seed);
  for (int round = 1; round <= canvora::RoundCount; ++round) {
    const auto file = std::filesystem::path(outDir) / ("Text" + std::to_string(round) + ".txt");
    if (!writeTable(file, drawWeights(random, round))) {
      std::cerr << "could not write " << file << '\n';
      return 1;
    }
  }
  return 0;
}
