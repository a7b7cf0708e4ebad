#pragma once
// An opponent with no judgement at all: at every decision it takes one of the actions the
// controls allow, with equal chances: any card of the hand, any amount within the bounds,
// bid or pass, Yes or No. Its draws come from a generator of its own, restarted for every
// game, so a tournament replays and the game's own draws are left as they were.

#include "model/Game.h"
#include "model/Random.h"
#include "model/SeatPlayer.h"

namespace canvora {

class RandomPlayer final : public SeatPlayer {
public:
  void newGame(std::uint64_t seed) override { random_.seed(seed); }
  Offer offerCard(Game& g, int seat) override;
  SecondCard secondCard(Game& g, int seat) override { return chooseSecond(g, seat, true); }
  int completeLoneDouble(Game& g, int seat) override { return chooseSecond(g, seat, false).card; }
  int bidLimit(Game& g, int seat) override { return amount(g, seat); }
  int nextSellersLimit(Game& g, int seat, int limit) override;
  int fixedPrice(Game& g, int seat) override { return amount(g, seat); }
  BidAnswer bidOrPass(Game& g, int seat) override;
  bool answersYes(Game& g, int seat, const std::string& question) override;

private:
  SecondCard chooseSecond(Game& g, int seat, bool mayTakeBack);
  int amount(const GameRecord& r, int seat);

  SeededRandom random_;
};

}  // namespace canvora
