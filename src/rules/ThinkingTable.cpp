#include "rules/ThinkingTable.h"

#include "model/GameCopy.h"
#include "rules/UnseenCards.h"

namespace canvora {
namespace {

// The game's own generator, lent: a tie the seat draws is drawn in play.
class LentRandom final : public Random {
public:
  explicit LentRandom(Random& lender) : lender_(lender) {}
  double next() override { return lender_.next(); }

private:
  Random& lender_;
};

}  // namespace

Game& thinkingTable(Game& g, int seat, SeatQuestion question)
{
  auto& slot = g.thinkingTables[static_cast<std::size_t>(seat)];
  if (!slot) slot = std::make_unique<Game>();
  Game& t = *slot;
  copyRecordButWeights(t, g);
  for (int s = 1; s <= SeatCount; ++s) t.seatNetwork[s] = g.seatNetwork[s] ? g.seatNetwork[s] : &g.network;
  t.networkObserver = g.networkObserver;
  t.random = std::make_unique<LentRandom>(*g.random);
  t.tally.networkEvaluations = 0;
  t.replay = g.replay;
  layUnseenInOrder(t, seat);
  // The next seller weighs its limit again with every limit shown to it.
  if (question != SeatQuestion::NextSellersLimit)
    for (int other = 1; other <= SeatCount; ++other)
      if (other != seat) t.Bids[static_cast<std::size_t>(other)] = 0;
  return t;
}

void keepWhatTheRulesRead(Game& g, const Game& table)
{
  g.lastNetworkOutput = table.lastNetworkOutput;
  g.tally.networkEvaluations += table.tally.networkEvaluations;
}

}  // namespace canvora
