// The player's statistics: places with ties, wins shared, streaks broken by a loss or an
// abandoned game, a game counted once, and the file read back or refused.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rules/PlayerStatistics.h"
#include "support/GameFixture.h"

namespace canvora {
namespace {

// Sets only the seats' money on a loaded game; Doris, the fourth entry, is the one whose place and
// money outcomeOf reports.
Outcome outcomeWith(std::array<Int, 4> money)
{
  auto g = fixture::loadedGame();
  for (int s = 1; s <= SeatCount; ++s) g->Money[s] = money[s - 1];
  return outcomeOf(*g);
}

TEST(PlayerStatistics, TiedSeatsShareTheBetterPlace)
{
  struct Case {
    std::array<Int, 4> money;  // Axel, Beatrix, Clemens, Doris
    int place;
    bool won, shared;
  };
  // 500 against Axel's 500 is a shared first place. 500 against Beatrix's 500 below Axel's 600 is
  // second, and shared stays false, so shared marks only a shared win. 100 tied with Clemens at
  // the bottom gives both of them 3rd.
  const Case cases[] = {
      {{400, 300, 200, 500}, 1, true, false},  {{500, 300, 200, 500}, 1, true, true},
      {{600, 300, 200, 500}, 2, false, false}, {{600, 500, 200, 500}, 2, false, false},
      {{600, 700, 800, 100}, 4, false, false}, {{600, 700, 100, 100}, 3, false, false},
  };
  for (const Case& c : cases) {
    const Outcome o = outcomeWith(c.money);
    // Only Axel's and Doris's money are printed to identify a failing case.
    EXPECT_EQ(o.place, c.place) << c.money[0] << " " << c.money[3];
    EXPECT_EQ(o.won, c.won);
    EXPECT_EQ(o.shared, c.shared);
    EXPECT_EQ(o.money, c.money[3]);
  }
}

TEST(PlayerStatistics, PlacingsNameTheSeatsByPlaceFirstToLast)
{
  const struct {
    std::array<Int, 4> money;  // Axel, Beatrix, Clemens, Doris
    const char* text;
  } cases[] = {
      {{400, 300, 200, 500},
       "You came 1st with 500, Axel came 2nd with 400, Beatrix came 3rd with 300, "
       "Clemens came 4th with 200."},
      {{600, 700, 800, 100},
       "Clemens came 1st with 800, Beatrix came 2nd with 700, Axel came 3rd with 600, "
       "you came 4th with 100."},
      {{600, 500, 200, 500},
       "Axel came 1st with 600, you came 2nd (shared) with 500, Beatrix came 2nd (shared) "
       "with 500, Clemens came 4th with 200."},
      {{300, 500, 300, 300},
       "Beatrix came 1st with 500, you came 2nd (shared) with 300, Axel came 2nd (shared) "
       "with 300, Clemens came 2nd (shared) with 300."},
  };
  for (const auto& c : cases) {
    auto g = fixture::loadedGame();
    for (int s = 1; s <= SeatCount; ++s) g->Money[s] = c.money[s - 1];
    EXPECT_EQ(placingsText(*g), c.text);
  }
}

TEST(PlayerStatistics, CountsGamesOnceAndStreaksEndWithALossOrAnAbandonedGame)
{
  PlayerStatistics s;
  // A shared win counts as a win in what follows.
  const Outcome win = outcomeWith({1, 2, 3, 500}), shared = outcomeWith({500, 2, 3, 500}),
                second = outcomeWith({600, 2, 3, 500});
  EXPECT_TRUE(countFinished(s, Opponents::Expert, win, "a"));
  // A game id already counted returns false and changes nothing.
  EXPECT_FALSE(countFinished(s, Opponents::Expert, win, "a"));  // the same game again
  EXPECT_TRUE(countFinished(s, Opponents::Expert, shared, "b"));
  EXPECT_TRUE(countFinished(s, Opponents::Beginner, second, "c"));
  EXPECT_TRUE(countFinished(s, Opponents::Beginner, win, "d"));
  // The abandoned game ends the Beginner streak and the all-levels streak; the Expert streak is
  // untouched.
  countAbandoned(s, Opponents::Beginner);
  EXPECT_TRUE(countFinished(s, Opponents::Expert, win, "e"));

  const LevelStatistics& expert = s.level(Opponents::Expert);
  EXPECT_EQ(expert.finished, 3);
  EXPECT_EQ(expert.won, 3);
  EXPECT_EQ(expert.wonShared, 1);
  EXPECT_EQ(expert.currentStreak, 3);  // abandoning a Beginner game leaves the Expert streak
  EXPECT_EQ(expert.longestStreak, 3);
  const LevelStatistics& beginner = s.level(Opponents::Beginner);
  EXPECT_EQ(beginner.finished, 2);
  EXPECT_EQ(beginner.abandoned, 1);
  EXPECT_EQ(beginner.currentStreak, 0);
  EXPECT_EQ(beginner.longestStreak, 1);
  // places is indexed by place: d's 1st and c's 2nd each add 1, and index 0 stays 0.
  EXPECT_EQ(beginner.places, (std::array<long, 5>{0, 1, 1, 0, 0}));
  EXPECT_EQ(s.all.finished, 5);
  EXPECT_EQ(s.all.won, 4);
  EXPECT_EQ(s.all.abandoned, 1);
  // Across all levels the games run a win, b win, c loss, d win, abandoned, e win, so the longest
  // run is 2 and the current run is 1. moneySum is five games at 500 each.
  EXPECT_EQ(s.all.currentStreak, 1);
  EXPECT_EQ(s.all.longestStreak, 2);
  EXPECT_EQ(s.all.moneySum, 2500);
  EXPECT_EQ(s.all.bestMoney, 500);
  EXPECT_EQ(s.level(Opponents::Standard), LevelStatistics{});

  PlayerStatistics read;
  // An empty refusal means the file was accepted; the read-back must equal what was written.
  ASSERT_EQ(readStatistics(statisticsText(s), read), "");
  EXPECT_EQ(read, s);
}

TEST(PlayerStatistics, AFileThatDoesNotAddUpIsRefusedAndChangesNothing)
{
  PlayerStatistics s;
  countFinished(s, Opponents::Standard, outcomeWith({1, 2, 3, 500}), "x");
  const std::string good = statisticsText(s);
  // edited changes the first occurrence of from; the EXPECT_NE fails the test if the written text
  // no longer spells that field that way.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Each edit breaks one check in readStatistics, and the expected words identify which refusal
  // must come back.
  const std::pair<std::string, std::string> cases[] = {
      {"", "not JSON"},
      {good.substr(0, good.size() / 2), "not JSON"},
      {"{}", "not Canvora statistics"},
      {edited("\"format\": 2", "\"format\": 3"), "newer than this game reads"},
      {edited("\"wonWithHints\": 0", "\"wonWithHints\": 1"), "does not add up"},
      {edited("\"finished\": 1", "\"finished\": 2"), "does not add up"},
      {edited("\"finished\": 0", "\"finished\": -1"), "below 0"},
      // Too large for a count: refused, not wrapped round to a negative one.
      {edited("\"finished\": 0", "\"finished\": 18446744073709551615"), "out of range"},
  };
  for (const auto& [text, says] : cases) {
    // Each case reads into a copy of s, so an object left unchanged by a refusal still equals s.
    PlayerStatistics kept = s;
    const std::string refusal = readStatistics(text, kept);
    EXPECT_NE(refusal.find(says), std::string::npos) << refusal << " / " << says;
    EXPECT_EQ(kept, s);
  }
}

TEST(PlayerStatistics, GamesWithAHintAreCountedApartAndAFileOfTheFirstFormatReadsAsWithoutHints)
{
  PlayerStatistics s;
  // noteHinted returns true only the first time it sees an id, and false for an empty id.
  EXPECT_TRUE(noteHinted(s, "a"));
  EXPECT_FALSE(noteHinted(s, "a"));
  EXPECT_FALSE(noteHinted(s, ""));
  EXPECT_TRUE(noteHinted(s, "b"));
  countFinished(s, Opponents::Expert, outcomeWith({1, 2, 3, 500}), "a");    // won, hinted
  countFinished(s, Opponents::Expert, outcomeWith({600, 2, 3, 500}), "b");  // lost, hinted
  countFinished(s, Opponents::Expert, outcomeWith({1, 2, 3, 500}), "c");    // won, no hint
  // A repeated id is not counted again, hinted or not.
  countFinished(s, Opponents::Expert, outcomeWith({1, 2, 3, 500}), "a");    // counted already
  const LevelStatistics& expert = s.level(Opponents::Expert);
  EXPECT_EQ(expert.finished, 3);
  EXPECT_EQ(expert.won, 2);
  EXPECT_EQ(expert.finishedWithHints, 2);
  EXPECT_EQ(expert.wonWithHints, 1);
  EXPECT_EQ(s.all.finishedWithHints, 2);
  // Counting games a and b as finished removes their hint notes.
  EXPECT_TRUE(s.hintedGames.empty());
  noteHinted(s, "d");  // a game in progress with a hint stays noted in the file
  PlayerStatistics read;
  ASSERT_EQ(readStatistics(statisticsText(s), read), "");
  EXPECT_EQ(read, s);

  // The file an earlier version wrote: no hints, no games noted.
  nlohmann::ordered_json first = nlohmann::ordered_json::parse(statisticsText(s));
  // Rebuilds a first-format file by taking out every field that later formats added.
  first["format"] = 1;
  first.erase("hintedGames");
  first["levels"].erase("Master");
  for (auto* level :
       {&first["all"], &first["levels"]["Expert"], &first["levels"]["Beginner"], &first["levels"]["Standard"]}) {
    level->erase("finishedWithHints");
    level->erase("wonWithHints");
  }
  PlayerStatistics old;
  ASSERT_EQ(readStatistics(first.dump(), old), "");
  EXPECT_EQ(old.level(Opponents::Expert).finished, 3);
  EXPECT_EQ(old.level(Opponents::Expert).finishedWithHints, 0);
  // A level missing from the file reads as all zeros.
  EXPECT_EQ(old.level(Opponents::Master), LevelStatistics{});
  EXPECT_TRUE(old.hintedGames.empty());
  // Written before Master was offered, in the second format: the same, and Master all nought.
  nlohmann::ordered_json second = nlohmann::ordered_json::parse(statisticsText(s));
  second["levels"].erase("Master");
  // The same object is read into again, and its Expert level comes out equal to the one written.
  ASSERT_EQ(readStatistics(second.dump(), old), "");
  EXPECT_EQ(old.level(Opponents::Master), LevelStatistics{});
  EXPECT_EQ(old.level(Opponents::Expert), s.level(Opponents::Expert));
}

}  // namespace
}  // namespace canvora
