#include "ai/Network.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "ai/InputEncoding.h"
#include "ai/NetworkLayout.h"

namespace canvora {
namespace {

// Not e itself: the power is taken of this decimal constant.
constexpr double PowerBase = 2.71828183;

// The hidden units summed side by side, a vector of units at a time. Every lane adds its
// unit's terms in input order and rounds to single precision after each, exactly as the
// unit-by-unit loop does; only the units run in parallel. The accumulators stay in registers
// for the whole loop. Writes the sums, bias subtracted, to sums[0..39].
template <class Lanes>
[[gnu::always_inline]] inline void sumSideBySide(const float* inputs, const LaidOutWeights& w, float* sums)
{
  constexpr int width = sizeof(Lanes) / sizeof(float);
  constexpr int groups = HiddenCount / width;
  static_assert(groups * width == HiddenCount);
  Lanes acc[groups] = {};
  for (int j = 0; j < InputCount; ++j) {
    const float x = inputs[j];
#pragma GCC unroll 16
    for (int k = 0; k < groups; ++k) {
      Lanes weight;
      std::memcpy(&weight, w.input[j].data() + k * width, sizeof weight);
      acc[k] = acc[k] + weight * x;
    }
  }
#pragma GCC unroll 16
  for (int k = 0; k < groups; ++k) {
    Lanes bias;
    std::memcpy(&bias, w.bias.data() + k * width, sizeof bias);
    acc[k] = acc[k] - bias;  // adding bias x (-1) is subtracting the bias, to the last bit
    std::memcpy(sums + k * width, &acc[k], sizeof acc[k]);
  }
}

using Float4 = float __attribute__((vector_size(16)));
using Float8 = float __attribute__((vector_size(32)));
using SumKernel = void (*)(const float*, const LaidOutWeights&, float*);

// Four units at a time: SSE2, which every x86-64 has, or whatever the target offers.
void hiddenSums4(const float* inputs, const LaidOutWeights& w, float* sums) { sumSideBySide<Float4>(inputs, w, sums); }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Eight at a time where the processor has AVX; the build itself assumes only SSE2.
[[gnu::target("avx")]] void hiddenSums8(const float* inputs, const LaidOutWeights& w, float* sums)
{
  sumSideBySide<Float8>(inputs, w, sums);
}

SumKernel pickSumKernel()
{
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx") ? hiddenSums8 : hiddenSums4;
}
#else
SumKernel pickSumKernel() { return hiddenSums4; }
#endif

void hiddenSums(const float* inputs, const LaidOutWeights& w, float* sums)
{
  static const SumKernel kernel = pickSumKernel();
  kernel(inputs, w, sums);
}

// The power is most of the cost once the sums run side by side; beyond the scanned bounds
// it would only confirm what is already known. The clamp at 500 lies far beyond them.
float hiddenActivation(float sum)
{
  constexpr ActivationBounds bounds = activationBounds();
  if (sum >= bounds.saturatedAbove) return 1.0f;
  if (sum <= bounds.saturatedBelow) return -1.0f;
  return ActiveFunction(sum);
}

}  // namespace

int WhichCnxn(int From, int Tzo)
{
  if (From == 0 && Tzo == 136) return 3881;
  if (From == 0) return 3800 + (Tzo - 95);
  if (Tzo == 136) return 3840 + (From - 95);
  return (Tzo - 96) * 95 + From;
}

float ActiveFunction(float inpu)
{
  return static_cast<float>(2.0 * (1.0 / (1.0 + std::pow(PowerBase, -static_cast<double>(inpu) / 2.0))) - 1.0);
}

float outputActivation(float x)
{
  return static_cast<float>(1.0 / (1.0 + std::pow(PowerBase, -static_cast<double>(x) / 2.0)));
}

float clampSum(float x)
{
  if (std::fabs(x) > 500.0f) return x > 0 ? 500.0f : -500.0f;
  return x;
}

float calcneurons(Game& g, int player, int auction, int zartist, int dualauc, int Auctioneer, int CalcGround)
{
  auto& neuron = g.Neuron;
  ++g.tally.networkEvaluations;
  if (CalcGround == -1) {
    for (int j = 1; j <= InputCount; ++j) neuron[j] = 0;
    CalcGroundMethodThree(g, player, auction, zartist, dualauc, Auctioneer);
  }
  const int round = g.Round;
  assert(round >= 0 && round <= RoundCount);
  const NetworkWeights* own = player >= 1 && player <= SeatCount ? g.seatNetwork[player] : nullptr;
  assert((own || laidOutFrom(g.network, g, round)) && "Weights written without layOutNetwork");
  const LaidOutWeights& w = (own ? *own : g.network).byRound[round];

  // Every hidden and output cell is overwritten below, so they need no clearing first.
  hiddenSums(&neuron[1], w, &neuron[FirstHidden]);
  for (int h = 0; h < HiddenCount; ++h) neuron[FirstHidden + h] = hiddenActivation(neuron[FirstHidden + h]);

  float out = 0.0f;
  for (int h = 0; h < HiddenCount; ++h) out = out + w.output[h] * neuron[FirstHidden + h];
  neuron[OutputCell] = outputActivation(clampSum(out - w.outputBias));
  if (g.networkObserver) g.networkObserver->evaluated(g, player, auction, zartist, dualauc, Auctioneer);
  return neuron[OutputCell];
}

}  // namespace canvora
