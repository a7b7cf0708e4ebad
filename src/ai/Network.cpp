#include "ai/Network.h"

#include <cassert>
#include <cmath>
#include <cstring>

#include "ai/AnswerMemo.h"
#include "ai/FastActivation.h"
#include "ai/InputEncoding.h"
#include "ai/NetworkLayout.h"

namespace canvora {
namespace {

// Not e itself: the power is taken of this decimal constant.
constexpr double PowerBase = 2.71828183;

// The hidden units summed side by side, a vector of units at a time. Every lane adds its
// unit's terms in input order and rounds to single precision after each, exactly as the
// unit-by-unit loop does; only the units run in parallel. The accumulators stay in registers
// for the whole loop. Units that do not fill a vector of `Lanes` go into one of `Tail`.
// Writes the sums, bias subtracted, to sums[0..39].
template <class Lanes, class Tail = Lanes>
[[gnu::always_inline]] inline void sumSideBySide(const float* inputs, const LaidOutWeights& w, float* sums)
{
  constexpr int width = sizeof(Lanes) / sizeof(float);
  constexpr int groups = HiddenCount / width;
  constexpr int tailAt = groups * width;
  constexpr bool hasTail = tailAt < HiddenCount;
  static_assert(!hasTail || tailAt + static_cast<int>(sizeof(Tail) / sizeof(float)) == HiddenCount);
  Lanes acc[groups] = {};
  Tail tail = {};
  for (int j = 0; j < InputCount; ++j) {
    const float x = inputs[j];
#pragma GCC unroll 16
    for (int k = 0; k < groups; ++k) {
      Lanes weight;
      std::memcpy(&weight, w.input[j].data() + k * width, sizeof weight);
      acc[k] = acc[k] + weight * x;
    }
    if constexpr (hasTail) {
      Tail weight;
      std::memcpy(&weight, w.input[j].data() + tailAt, sizeof weight);
      tail = tail + weight * x;
    }
  }
  // Adding bias x (-1) is subtracting the bias, to the last bit.
#pragma GCC unroll 16
  for (int k = 0; k < groups; ++k) {
    Lanes bias;
    std::memcpy(&bias, w.bias.data() + k * width, sizeof bias);
    acc[k] = acc[k] - bias;
    std::memcpy(sums + k * width, &acc[k], sizeof acc[k]);
  }
  if constexpr (hasTail) {
    Tail bias;
    std::memcpy(&bias, w.bias.data() + tailAt, sizeof bias);
    tail = tail - bias;
    std::memcpy(sums + tailAt, &tail, sizeof tail);
  }
}

using Float4 = float __attribute__((vector_size(16)));
using Float8 = float __attribute__((vector_size(32)));
using Float16 = float __attribute__((vector_size(64)));
using SumKernel = void (*)(const float*, const LaidOutWeights&, float*);

// Four units at a time: SSE2, which every x86-64 has, or whatever the target offers.
void hiddenSums4(const float* inputs, const LaidOutWeights& w, float* sums) { sumSideBySide<Float4>(inputs, w, sums); }

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
// Eight at a time where the processor has AVX; the build itself assumes only SSE2.
[[gnu::target("avx")]] void hiddenSums8(const float* inputs, const LaidOutWeights& w, float* sums)
{
  sumSideBySide<Float8>(inputs, w, sums);
}

// Sixteen where it has AVX-512: the first 32 units in two vectors, the last 8 in one of AVX.
[[gnu::target("avx512f")]] void hiddenSums16(const float* inputs, const LaidOutWeights& w, float* sums)
{
  sumSideBySide<Float16, Float8>(inputs, w, sums);
}

SumKernel pickSumKernel()
{
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return hiddenSums16;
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

// The hidden and output cells from the inputs as they stand; every one is overwritten, so
// they need no clearing first.
void forwardPass(std::array<float, NetworkCellCount + 1>& cells, const LaidOutWeights& w)
{
  alignas(64) float sums[HiddenCount];
  hiddenSums(&cells[1], w, sums);
  hiddenActivations(sums, &cells[FirstHidden]);
  float out = 0.0f;
  for (int h = 0; h < HiddenCount; ++h) out = out + w.output[h] * cells[FirstHidden + h];
  cells[OutputCell] = fastOutputActivation(out - w.outputBias);
}

}  // namespace

int weightNumber(int from, int to)
{
  if (from == 0 && to == 136) return 3881;
  if (from == 0) return 3800 + (to - 95);
  if (to == 136) return 3840 + (from - 95);
  return (to - 96) * 95 + from;
}

float hiddenActivation(float sum)
{
  return static_cast<float>(2.0 * (1.0 / (1.0 + std::pow(PowerBase, -static_cast<double>(sum) / 2.0))) - 1.0);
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

float calcneurons(Game& g, int player, int zartist, LotSize lot, int Auctioneer, NetworkInputs inputs)
{
  auto& cells = g.networkCells;
  ++g.tally.networkEvaluations;
  const int round = g.Round;
  assert(round >= 0 && round <= RoundCount);
  const NetworkWeights* own = player >= 1 && player <= SeatCount ? g.seatNetwork[player] : nullptr;
  assert((own || laidOutFrom(g.network, g, round)) && "Weights written without layOutNetwork");
  const LaidOutWeights& w = (own ? *own : g.network).byRound[round];

  if (inputs == NetworkInputs::AsTheyStand) {
    forwardPass(cells, w);
  } else if (const NetworkQuestion question = questionOf(g, w.stamp, player, zartist, lot, Auctioneer);
             recallAnswer(question, &cells[1])) {
    writeRunningTotals(g);
  } else {
    for (int j = 1; j <= InputCount; ++j) cells[j] = 0;
    encodeNetworkInputs(g, player, zartist, lot, Auctioneer);
    forwardPass(cells, w);
    keepAnswer(question, &cells[1]);
  }
  g.lastNetworkOutput = cells[OutputCell];
  if (g.networkObserver) g.networkObserver->evaluated(g, player, zartist, lot, Auctioneer);
  return cells[OutputCell];
}

}  // namespace canvora
