// The inputs the libFuzzer targets broke on, and their seeds, through the same target code
// (tools/fuzz/run.sh runs the targets themselves).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../../tools/fuzz/BidBoxTarget.h"
#include "../../tools/fuzz/SavedGameTarget.h"
#include "../../tools/fuzz/TableTargets.h"

namespace {

using Target = std::string (*)(canvora::fuzz::Bytes);

// Reads the whole file as raw bytes, without any text-mode translation.
std::vector<std::uint8_t> contents(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A target returns "" when an input passes and a message otherwise; the message is printed with
// the file's path.
TEST(FuzzRegression, EveryKeptInputPasses)
{
  const struct {
    const char* folder;
    Target target;
  } targets[] = {
      {"weightTable", canvora::fuzz::weightTableTarget},
      {"playParams", canvora::fuzz::playParamsTarget},
      {"bidBox", canvora::fuzz::bidBoxTarget},
      {"savedGame", canvora::fuzz::savedGameTarget},
  };
  for (const auto& t : targets) {
    // Each target has its own folder under the source tree's tests/fuzz-regressions.
    const std::filesystem::path folder =
        std::filesystem::path(CANVORA_SOURCE_DIR) / "tests/fuzz-regressions" / t.folder;
    int replayed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::vector<std::uint8_t> input = contents(entry.path());
      EXPECT_EQ(t.target(input), "") << entry.path();
      ++replayed;
    }
    // At least one kept input is required, so an empty folder cannot pass with nothing replayed.
    EXPECT_GT(replayed, 0) << "no inputs kept for " << t.folder;
  }
}

}  // namespace
