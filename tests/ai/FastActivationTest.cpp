#include "ai/FastActivation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "ai/Network.h"
#include "ai/NetworkLayout.h"

using namespace canvora;

namespace {

std::uint32_t bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// Runs `sums` through the fast path forty at a time and compares every lane, and the output
// activation of each sum, with the written formula after the clamp.
void expectWrittenFormula(const std::vector<float>& sums)
{
  float in[HiddenCount], out[HiddenCount];
  for (std::size_t at = 0; at < sums.size(); at += HiddenCount) {
    for (int h = 0; h < HiddenCount; ++h) in[h] = sums[std::min(sums.size() - 1, at + h)];
    hiddenActivations(in, out);
    for (int h = 0; h < HiddenCount; ++h) {
      ASSERT_EQ(bits(out[h]), bits(hiddenActivation(clampSum(in[h])))) << "hidden, sum " << in[h];
      ASSERT_EQ(bits(fastOutputActivation(in[h])), bits(outputActivation(clampSum(in[h])))) << "output, sum " << in[h];
    }
  }
}

}  // namespace

// Where the fast path is weakest: zero and the subnormals (the written formula decides),
// the saturation bounds and their neighbours, powers of two (a float's lower gap is half its
// upper one), the clamp and beyond it.
TEST(FastActivation, EqualsTheWrittenFormulaAtTheEdges)
{
  constexpr ActivationBounds b = activationBounds();
  const float denormMin = std::numeric_limits<float>::denorm_min();
  std::vector<float> sums = {0.0f,
                             -0.0f,
                             denormMin,
                             -denormMin,
                             1e-30f,
                             -1e-30f,
                             0x1p-23f,
                             -0x1p-23f,
                             0x1p-21f,
                             -0x1p-21f,
                             1.0f,
                             -1.0f,
                             4.0f,
                             -4.0f,
                             2.0f,
                             0.5f,
                             33.3f,
                             -206.6f,
                             -207.0f,
                             250.0f,
                             -250.0f,
                             500.0f,
                             -500.0f,
                             500.5f,
                             -731.0f,
                             1e30f,
                             -1e30f,
                             std::numeric_limits<float>::max(),
                             b.saturatedAbove,
                             b.saturatedBelow,
                             std::nextafter(b.saturatedAbove, 0.0f),
                             std::nextafter(b.saturatedBelow, 0.0f)};
  for (int e = -30; e <= 9; ++e)
    for (const float s : {1.0f, -1.0f}) {
      const float p = s * std::ldexp(1.0f, e);
      sums.insert(sums.end(), {p, std::nextafter(p, 0.0f), std::nextafter(p, 2 * p)});
    }
  expectWrittenFormula(sums);
}

// Random sums of every size that a hidden unit meets, a few hundred thousand of them; the
// whole range is proved by canvora-activation-check.
TEST(FastActivation, EqualsTheWrittenFormulaOnRandomSums)
{
  std::mt19937 rng(14);
  std::uniform_real_distribution<double> octave(-24.0, 9.5), sign(-1.0, 1.0);
  std::vector<float> sums(400'000);
  for (float& s : sums) s = static_cast<float>(std::copysign(std::exp2(octave(rng)), sign(rng)));
  expectWrittenFormula(sums);
}

// The written formula decides only where the sum is all but zero: of sums between 2^-20 and
// the saturation bounds, not one in ten thousand goes to it.
TEST(FastActivation, TheWrittenFormulaIsSeldomNeeded)
{
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> octave(-20.0, 5.1), sign(-1.0, 1.0);
  float in[HiddenCount], out[HiddenCount];
  long fellBack = 0, outputFellBack = 0;
  constexpr int Rounds = 5000;
  for (int r = 0; r < Rounds; ++r) {
    for (float& s : in) s = static_cast<float>(std::copysign(std::exp2(octave(rng)), sign(rng)));
    fellBack += hiddenActivations(in, out);
    bool fell = false;
    fastOutputActivation(in[0], &fell);
    outputFellBack += fell;
  }
  EXPECT_LT(fellBack, Rounds * HiddenCount / 10'000);
  EXPECT_LT(outputFellBack, Rounds / 1000);
}
