#pragma once
// A game with the shipped tables loaded, a generator seeded 0 and the scripted outside world
// (message boxes answered from a queue, the editor recorded, a fixed clock), as the driver
// runs it, but with seats 1..3 played by scripted seats (support/ScriptedSeats.h): the rules'
// tests state the seats' choices. Tests of the computer seats' own judgement hand over theirs
// (players/ComputerSeat.h).
// Built from the model and the computer players' loaders only, so every layer's tests from
// the computer players up can use it.

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "ai/DataBundles.h"
#include "ai/HandEvaluator.h"
#include "ai/NetworkLayout.h"
#include "ai/TableLoaders.h"
#include "model/Catalogue.h"
#include "model/Game.h"
#include "model/ScriptedOutside.h"
#include "support/ScriptedSeats.h"

namespace canvora::fixture {

inline std::unique_ptr<Game> loadedGame()
{
  auto g = std::make_unique<Game>();
  handOverScriptedOutside(*g);
  handOverScriptedSeats(*g);
  loadShippedTables(*g, g->network);
  return g;
}

// A loaded game pricing with the first trained generation, kept for good in data/generation1:
// for cases whose point needs a network limit above a value worked by hand, so that shipping
// a new generation cannot quietly void them. Only for test programs built with the source path.
#ifdef CANVORA_SOURCE_DIR
inline std::unique_ptr<Game> gameOnFirstGeneration()
{
  auto g = loadedGame();
  if (loadWeightFolder(*g, std::string(CANVORA_SOURCE_DIR) + "/data/generation1") != 0) std::abort();
  layOutNetwork(g->network, *g);
  return g;
}
#endif

// Round 1 with nine cards in every hand, 100 for every seat and the rest of the deck
// undealt: a position like a new game's, shuffled by a fixed seed without the rules.
inline void dealNineEach(Game& g, unsigned seed = 1)
{
  std::array<int, CardCount> cards;
  std::iota(cards.begin(), cards.end(), 1);
  std::shuffle(cards.begin(), cards.end(), std::mt19937(seed));
  g.CardLoc.fill(Loc::Deck);
  g.CardLoc[0] = 0;
  for (int k = 0; k < 9 * SeatCount; ++k) g.CardLoc[cards[k]] = static_cast<Int>(k / 9 + 1);
  g.Round = 1;
  for (int s = 1; s <= SeatCount; ++s) g.Money[s] = 100;
}

// Every card out of play and 100 for every seat in the given round, so each case places
// only the cards it talks about.
inline void quieten(Game& g, int round)
{
  g.CardLoc.fill(Loc::OutOfPlay);
  g.CardLoc[0] = 0;
  g.Round = static_cast<Int>(round);
  for (int s = 1; s <= SeatCount; ++s) g.Money[s] = 100;
}

// A loaded game in a quiet round.
inline std::unique_ptr<Game> quietRound(int round)
{
  auto g = loadedGame();
  quieten(*g, round);
  return g;
}

// A lot on offer in a quiet first round: `card` alone, put up by `seller`, with the computer
// seats' limits `limits[1..3]` and at most 30 to bid. The caller opens the bidding.
inline void putLotUp(Game& g, int card, int seller, std::array<int, 4> limits = {})
{
  quieten(g, 1);
  g.AucCard = static_cast<Int>(card);
  g.SecondCard = 0;
  g.CardLoc[card] = static_cast<Int>(seller == HumanSeat ? Loc::HumanOnBlock : seller);
  g.CurSeller = static_cast<Int>(seller);
  g.Bids = {};
  for (int s = 1; s <= 3; ++s) g.Bids[s] = static_cast<Int>(limits[s]);
  g.MaxBid = 30;
}

// A hand as the evaluator lays it out: column k holds a card number and its score.
struct HandColumn {
  int card;
  float score;
};

inline void layOutHand(GameRecord& r, const std::vector<HandColumn>& columns)
{
  for (std::size_t k = 0; k < columns.size(); ++k) {
    r.handScores[HandRow::Card][k + 1] = static_cast<float>(columns[k].card);
    r.handScores[HandRow::Score][k + 1] = columns[k].score;
  }
}

inline ScriptedDialogs& dialogsOf(Game& g) { return static_cast<ScriptedDialogs&>(*g.dialogs); }

}  // namespace canvora::fixture
