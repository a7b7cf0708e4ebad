// Proves the fast activations exact: every float sum of the ranges where the activations are
// not yet saturated, both signs, goes through the game's fast path and through the written
// formula, and the differences are counted (there must be none):
//   canvora-activation-check [--stride K] [--threads N]
// --stride K takes every K-th float only (the tests run a sample that way). Prints one line
// of JSON; exits 1 when any result differs.

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <thread>
#include <vector>

#include "OptionReader.h"
#include "ai/FastActivation.h"
#include "ai/Network.h"
#include "ai/NetworkLayout.h"

namespace {

using namespace canvora;

struct Tally {
  std::atomic<std::uint64_t> inputs{0}, differences{0}, fellBack{0};
};

// The output reaches exactly 1 well below this, and 0 below its negative; beyond it lies
// only the clamp, which both paths apply first.
constexpr float OutputReach = 500.0f;

float fromBits(std::uint32_t b) { return std::bit_cast<float>(b); }

// Bit patterns 0 .. last of one sign, every `stride`-th, `last` always included, split
// among `threads` by interleaved blocks.
template <class Check>
void sweep(std::uint32_t last, std::uint32_t stride, int threads, Check check)
{
  constexpr std::uint64_t Block = 40 * 4096;
  const std::uint64_t count = last / stride + 1;
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t)
    workers.emplace_back([&, t] {
      std::vector<std::uint32_t> patterns;
      for (std::uint64_t begin = static_cast<std::uint64_t>(t) * Block; begin < count;
           begin += Block * static_cast<std::uint64_t>(threads)) {
        patterns.clear();
        for (std::uint64_t k = begin; k < std::min(count, begin + Block); ++k)
          patterns.push_back(static_cast<std::uint32_t>(k * stride));
        if (begin + Block >= count && patterns.back() != last) patterns.push_back(last);
        check(patterns);
      }
    });
  for (auto& w : workers) w.join();
}

void checkHidden(const std::vector<std::uint32_t>& patterns, std::uint32_t sign, Tally& tally)
{
  float sums[HiddenCount], fast[HiddenCount];
  std::uint64_t differences = 0, fellBack = 0;
  for (std::size_t at = 0; at < patterns.size(); at += HiddenCount) {
    const std::size_t n = std::min<std::size_t>(HiddenCount, patterns.size() - at);
    for (std::size_t k = 0; k < HiddenCount; ++k) sums[k] = fromBits(patterns[at + std::min(k, n - 1)] | sign);
    fellBack += static_cast<std::uint64_t>(hiddenActivations(sums, fast));
    for (std::size_t k = 0; k < n; ++k)
      if (std::bit_cast<std::uint32_t>(fast[k]) != std::bit_cast<std::uint32_t>(hiddenActivation(sums[k]))) {
        if (differences++ < 10) std::cerr << "hidden differs at " << sums[k] << '\n';
      }
  }
  tally.inputs += patterns.size();
  tally.differences += differences;
  tally.fellBack += fellBack;
}

void checkOutput(const std::vector<std::uint32_t>& patterns, std::uint32_t sign, Tally& tally)
{
  std::uint64_t differences = 0, fellBack = 0;
  for (const std::uint32_t p : patterns) {
    const float x = fromBits(p | sign);
    bool fell = false;
    const float fast = fastOutputActivation(x, &fell);
    fellBack += fell;
    if (std::bit_cast<std::uint32_t>(fast) != std::bit_cast<std::uint32_t>(outputActivation(x))) {
      if (differences++ < 10) std::cerr << "output differs at " << x << '\n';
    }
  }
  tally.inputs += patterns.size();
  tally.differences += differences;
  tally.fellBack += fellBack;
}

cli::OptionReader options(long long& stride, long long& threads)
{
  cli::OptionReader reader("canvora-activation-check",
                           "Counts the floats whose fast activations differ from the written formula's.");
  reader.whole("--stride", "K", "every K-th float only (1: all of them)", 1, 1'000'000'000, stride)
      .whole("--threads", "N", "threads sharing the floats (all cores)", 1, 1024, threads);
  return reader;
}

}  // namespace

int main(int argc, char** argv)
{
  long long stride = 1, threads = std::max(1u, std::thread::hardware_concurrency());
  if (const auto exit =
          cli::readOptions(options(stride, threads), "canvora-activation-check", argc, argv, 1, std::cout, std::cerr))
    return *exit;

  const auto started = std::chrono::steady_clock::now();
  constexpr ActivationBounds bounds = activationBounds();
  const auto step = static_cast<std::uint32_t>(stride);
  const int workers = static_cast<int>(threads);
  Tally hidden, output;
  for (const std::uint32_t sign : {0u, 0x80000000u}) {
    const float bound = sign ? -bounds.saturatedBelow : bounds.saturatedAbove;
    sweep(std::bit_cast<std::uint32_t>(bound), step, workers,
          [&](const std::vector<std::uint32_t>& p) { checkHidden(p, sign, hidden); });
    sweep(std::bit_cast<std::uint32_t>(OutputReach), step, workers,
          [&](const std::vector<std::uint32_t>& p) { checkOutput(p, sign, output); });
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  auto report = [](const char* name, const Tally& t) {
    std::cout << '"' << name << "\":{\"inputs\":" << t.inputs << ",\"differences\":" << t.differences
              << ",\"fellBack\":" << t.fellBack << '}';
  };
  std::cout << "{\"stride\":" << stride << ',';
  report("hidden", hidden);
  std::cout << ',';
  report("output", output);
  std::cout << ",\"seconds\":" << seconds << "}\n";
  return hidden.differences + output.differences == 0 ? 0 : 1;
}
