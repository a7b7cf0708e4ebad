#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string contents(const std::filesystem::path& file)
{
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A short training run into `out` with `threads` threads; the exit code.
int train(const std::filesystem::path& out, int threads)
{
  const std::string command = std::string(CANVORA_TRAIN_PATH) + " --seed 3 --games 13 --iterations 2 --epochs 1" +
                              " --baseline " + CANVORA_SOURCE_DIR + "/data/baseline --out " + out.string() +
                              " --threads " + std::to_string(threads) + " 2>/dev/null";
  return std::system(command.c_str());
}

}  // namespace

// The self-play games are shared among the threads by seed and the rounds fitted apart, so
// the tables come out the same, byte for byte, for any number of threads.
TEST(Trainer, TheTablesAreTheSameForAnyNumberOfThreads)
{
  const auto base = std::filesystem::temp_directory_path() / "canvora-trainer-test";
  std::filesystem::remove_all(base);
  ASSERT_EQ(train(base / "1", 1), 0);
  for (const int threads : {2, 3}) {
    const auto folder = base / std::to_string(threads);
    ASSERT_EQ(train(folder, threads), 0) << threads << " threads";
    for (const char* name : {"Text1.txt", "Text2.txt", "Text3.txt", "Text4.txt"}) {
      const std::string one = contents(base / "1" / name);
      EXPECT_FALSE(one.empty()) << name;
      EXPECT_EQ(contents(folder / name), one) << name << " with " << threads << " threads";
    }
  }
}
