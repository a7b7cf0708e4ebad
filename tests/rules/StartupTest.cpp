/*
 * Two startups whose clocks read 200 ms and 700 ms into the same second must seed different deals
 * from the same starting positions.
 */
#include <gtest/gtest.h>

#include "model/Clock.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"
#include "support/GameFixture.h"

using namespace canvora;
using namespace std::chrono;

namespace {

// The system clock read at one chosen moment.
class ClockAt final : public Clock {
public:
  explicit ClockAt(system_clock::time_point moment) : moment_(moment) {}
  float secondsSinceMidnight() override { return secondsSinceMidnightAt(moment_); }
  std::string shortDate() override { return "2000-01-01"; }
  std::string shortTime() override { return "12:00:00"; }

private:
  system_clock::time_point moment_;
};

}  // namespace

TEST(Startup, TwoStartsWithinOneSecondDealDifferentGames)
{
  // Flooring to a whole second puts both chosen moments inside one second.
  const auto second = floor<seconds>(system_clock::now());
  std::array<std::array<Int, CardCount + 1>, 2> dealt;
  for (int i = 0; i < 2; ++i) {
    auto g = fixture::loadedGame();
    g->random = std::make_unique<SeededRandom>();
    g->clock = std::make_unique<ClockAt>(second + milliseconds(200 + 500 * i));
    startup(*g, true);
    // Refills the deck before dealing, so the two deals differ only through the seed that startup
    // drew from the clock.
    g->CardLoc.fill(Loc::Deck);
    deal(*g, 1);
    dealt[i] = g->CardLoc;
  }
  EXPECT_NE(dealt[0], dealt[1]);
}
