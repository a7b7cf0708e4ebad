// The card-choice evaluator on the widest hand a seat can hold.

#include <benchmark/benchmark.h>

#include <memory>

#include "ai/HandEvaluator.h"
#include "model/Catalogue.h"
#include "model/ScriptedOutside.h"
#include "rules/Startup.h"

namespace {

using namespace canvora;

// Round 3, seat 1 holding 17 cards of every artist and kind, a few paintings sold.
std::unique_ptr<Game> fullHand()
{
  auto g = std::make_unique<Game>();
  handOverScriptedOutside(*g);
  startup(*g, false);
  g->CardLoc.fill(Loc::OutOfPlay);
  g->CardLoc[0] = 0;
  g->Round = 3;
  g->ArtValue[2][1] = 30;
  g->ArtValue[4][2] = 30;
  int held = 0, sold = 0;
  for (int n = 1; n <= CardCount; n += 2) {
    if (held < HandSlots) {
      g->CardLoc[n] = 1;
      ++held;
    } else if (sold < 6) {
      g->CardLoc[n] = Loc::boughtBy(sold % 4 + 1);
      ++sold;
    }
  }
  return g;
}

void setUpFullHand(benchmark::State& state)
{
  auto g = fullHand();
  for (auto _ : state) benchmark::DoNotOptimize(SetUpHand(*g, 1, 0));
}

}  // namespace

BENCHMARK(setUpFullHand);
