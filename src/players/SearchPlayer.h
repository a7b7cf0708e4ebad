#pragma once
// A player that looks ahead: at each of its seat's decisions it plays a handful of candidate
// moves out to the game's end, many times each, and makes the one that ends the seat
// furthest ahead of the best other seat on average. It sees what its seat sees: each
// playout deals the cards the seat cannot see afresh and names the sealed limits anew, the
// same deals for every candidate. In Doris's seat it plays on from the decision she waits
// on; in seats 1..3, asked inside a handler, it plays the handler again from the game's
// replay point (model/ReplayPoint.h) and answers as a computer seat where there is none. The budget counts playouts,
// never time, so a choice depends on the seed and the budget alone, whatever the number of threads; the game it is
// asked about is only read.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "model/Game.h"
#include "model/SeatPlayer.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/Playouts.h"
#include "players/SearchMoves.h"

namespace canvora {

struct SearchOptions {
  int playouts = 32;   // per candidate
  int candidates = 6;  // at most, the base player's own answer among them
  int threads = 0;     // 0: one per core; the choice is the same for any number
  // How the caller waits while the playouts run (the window keeps painting); none: it blocks.
  std::function<void(const std::function<void()>&)> wait = nullptr;
};

// A candidate and how its playouts ended.
struct Judged {
  Move move;
  int playouts = 0;
  long marginSum = 0;  // whole numbers, so the sum is the same in any order
  int sold = 0;        // playouts in which the next lot sold
  long priceSum = 0;   // and what it sold for, summed
  int boughtByDoris = 0;

  double meanMargin() const { return playouts ? static_cast<double>(marginSum) / playouts : 0.0; }
  double meanPrice() const { return sold ? static_cast<double>(priceSum) / sold : 0.0; }
};

struct Judgement {
  std::vector<Judged> moves;  // the candidates in order, the autopilot's answer first
  int best = 0;               // the best mean margin, the earlier candidate among equals
};

class SearchPlayer final : public SeatPlayer {
public:
  explicit SearchPlayer(SearchOptions options = {});

  void newGame(std::uint64_t seed) override { seed_ = seed; }
  bool replaysHandlers() const override { return true; }
  // Weighs Doris's decision in `g`, which waits on one (dorisDecides); `g` is only read. A
  // lone candidate is played out only when asked for its figures.
  enum class Lone { Taken, Weighed };
  Judgement judge(const Game& g, Lone lone = Lone::Taken);

  Offer offerCard(Game& g, int seat) override;
  SecondCard secondCard(Game& g, int seat) override;
  int completeLoneDouble(Game& g, int seat) override;
  int bidLimit(Game& g, int seat) override;
  int nextSellersLimit(Game& g, int seat, int limit) override;
  int fixedPrice(Game& g, int seat) override;
  BidAnswer bidOrPass(Game& g, int seat) override;
  bool answersYes(Game& g, int seat, const std::string& question) override;

  // Weighs the question computer seat `seat` is asked on its table `t`, in a handler the
  // game can replay; none where it cannot or there is only one answer.
  std::optional<SeatAnswer> bestSeatAnswer(Game& t, int seat, SeatCall call, int limit = 0);

private:
  std::optional<Move> bestMove(const Game& g, int seat);
  void runPlayouts(int count, const std::function<void(PlayoutTable&, int)>& job);

  SearchOptions options_;
  std::uint64_t seed_ = 0;
  PlayoutPool pool_;
  PlayoutTable seen_;  // the decision as Doris sees it, where the candidates are drawn up
  Autopilot base_;
  ComputerSeat seatBase_;
};

// The seed of the decision `g` waits on, for a player seeded `seed`: the same wherever the
// game was restored from and whatever was searched before.
std::uint64_t decisionSeed(const Game& g, std::uint64_t seed);

}  // namespace canvora
