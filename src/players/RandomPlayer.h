#pragma once
// An opponent with no judgement at all: at every decision it takes one of the actions the
// controls allow, with equal chances: any card of the hand, any amount within the bounds,
// bid or pass, Yes or No. Its draws come from a generator of its own, restarted for every
// game, so a tournament replays and the game's own draws are left as they were.

#include "model/Random.h"
#include "players/SeatPlayer.h"

namespace canvora {

class RandomPlayer final : public SeatPlayer {
public:
  void newGame(std::uint64_t seed) override { random_.seed(seed); }

protected:
  bool answersYes() override;
  bool offerACard(Game& g) override { return chooseCard(g); }
  bool addASecondCard(Game& g) override { return chooseSecond(g, true); }
  bool answerALoneDouble(Game& g) override { return chooseSecond(g, false); }
  bool setAFixedPrice(Game& g) override;
  bool bidOrPass(Game& g) override { return answer(g); }

private:
  bool chooseCard(Game& g);
  bool chooseSecond(Game& g, bool mayReturn);
  bool answer(Game& g);
  int amount(const GameRecord& r);

  SeededRandom random_;
};

}  // namespace canvora
