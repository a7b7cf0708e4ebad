// The forward pass, laid out and unit by unit, on the same inputs in the same run, against
// a straightforward loop over one round's weights; and calcneurons with the encoding of a
// mid-round situation.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

#include "ai/InputEncoding.h"
#include "ai/Network.h"
#include "ai/NetworkReference.h"
#include "model/Catalogue.h"
#include "model/ScriptedOutside.h"
#include "players/ComputerSeat.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace {

using namespace canvora;

// Round `round` under way: the hands of a seeded deal, a third of each hand already sold,
// some value on the board, and seat 2's view of a painting of artist 3 encoded.
std::unique_ptr<Game> midRound(int round)
{
  auto g = std::make_unique<Game>();
  handOverScriptedOutside(*g);
  handOverComputerSeats(*g);
  startup(*g, false);
  NewGame(*g);
  g->Round = static_cast<Int>(round);
  int moved = 0;
  for (int n = 1; n <= CardCount; ++n)
    if (g->CardLoc[n] >= Loc::FirstHand && g->CardLoc[n] <= Loc::LastHand && moved++ % 3 == 0)
      g->CardLoc[n] = Loc::boughtBy(g->CardLoc[n]);  // the seat holding it buys it
  g->ArtValue[1][1] = 30;
  g->ArtValue[3][1] = 20;
  g->ArtValue[5][1] = 10;
  calcneurons(*g, 2, 3, LotSize::Single, 1);
  return g;
}

void calcneuronsWithEncoding(benchmark::State& state)
{
  auto g = midRound(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(calcneurons(*g, 2, 3, LotSize::Single, 1));
}

void calcneuronsInputsKept(benchmark::State& state)
{
  auto g = midRound(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(calcneurons(*g, 2, 3, LotSize::Single, 1, NetworkInputs::AsTheyStand));
}

// Inputs scaled far up, so that every hidden unit saturates and no power is taken: what is
// left is the summing itself.
void calcneuronsSaturated(benchmark::State& state)
{
  auto g = midRound(static_cast<int>(state.range(0)));
  for (int j = 1; j <= 95; ++j) g->networkCells[j] = g->networkCells[j] == 0 ? 1000.0f : g->networkCells[j] * 1000.0f;
  for (auto _ : state) benchmark::DoNotOptimize(calcneurons(*g, 2, 3, LotSize::Single, 1, NetworkInputs::AsTheyStand));
}

// The loop as the rules read, over one round's weights in weight-number order (a flat copy,
// so that only the loop differs from the game's pass, not the table's layout). It is built
// like the game, without contraction, and must give the game's output.
float straightforwardPass(const float* weight, Game& g)
{
  auto& cells = g.networkCells;
  for (int h = 1; h <= 40; ++h) {
    float sum = 0;
    for (int j = 1; j <= 95; ++j) sum = sum + weight[(h - 1) * 95 + j] * cells[j];
    sum = sum + weight[3800 + h] * -1.0f;
    cells[95 + h] = hiddenActivation(clampSum(sum));
  }
  float sum = 0;
  for (int h = 1; h <= 40; ++h) sum = sum + weight[3840 + h] * cells[95 + h];
  sum = clampSum(sum + weight[3881] * -1.0f);
  cells[136] = outputActivation(sum);
  return cells[136];
}

void straightforwardLoop(benchmark::State& state)
{
  const int round = static_cast<int>(state.range(0));
  auto g = midRound(round);
  std::array<float, WeightCount + 1> weight{};
  for (int i = 1; i <= WeightCount; ++i) weight[i] = g->Weights[i][round];
  const float expected = calcneurons(*g, 2, 3, LotSize::Single, 1, NetworkInputs::AsTheyStand);
  if (straightforwardPass(weight.data(), *g) != expected) state.SkipWithError("the loop and the game differ");
  for (auto _ : state) benchmark::DoNotOptimize(straightforwardPass(weight.data(), *g));
}

void referencePass(benchmark::State& state)
{
  auto g = midRound(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(referenceForwardPass(*g));
}

void encodingAlone(benchmark::State& state)
{
  auto g = midRound(1);
  for (auto _ : state) {
    g->networkCells.fill(0);
    encodeNetworkInputs(*g, 2, 3, LotSize::Single, 1);
    benchmark::ClobberMemory();
  }
}

}  // namespace

BENCHMARK(calcneuronsWithEncoding)->DenseRange(1, 4)->ArgName("round");
BENCHMARK(calcneuronsInputsKept)->DenseRange(1, 4)->ArgName("round");
BENCHMARK(calcneuronsSaturated)->DenseRange(1, 4)->ArgName("round");
BENCHMARK(straightforwardLoop)->DenseRange(1, 4)->ArgName("round");
BENCHMARK(referencePass)->DenseRange(1, 4)->ArgName("round");
BENCHMARK(encodingAlone);
