/*
 * Keeps the human's tallies per opponent level and over all levels. outcomeOf ranks a seat by
 * money, and countFinished, noteHinted and countAbandoned update LevelStatistics through countIn
 * and abandonIn. statisticsText and readStatistics write and read the tallies as JSON tagged with
 * a kind and a format number. readStatistics fills a fresh PlayerStatistics and assigns it only
 * once everything has parsed and added up, so a refusal leaves the caller's statistics untouched.
 */
#include "rules/PlayerStatistics.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "model/Catalogue.h"
#include "model/Texts.h"
#include "rules/JsonReading.h"

namespace canvora {
namespace {

using nlohmann::ordered_json;
constexpr std::string_view StatisticsKind = "canvora statistics";

std::string ordinal(int place)
{
  namespace t = texts::placing;
  static_assert(SeatCount == 4, "a word for each place");
  switch (place) {
    case 1: return translated(t::First);
    case 2: return translated(t::Second);
    case 3: return translated(t::Third);
    case 4: return translated(t::Fourth);
    // Any other place is written as its number.
    default: return std::to_string(place);
  }
}

// The sentence of a seat's place: the player's starts the list, or follows another seat's.
const TextTemplate& placingOf(int seat, bool first, bool tied)
{
  namespace t = texts::placing;
  if (seat != HumanSeat) return tied ? t::SeatCameShared : t::SeatCame;
  if (first) return tied ? t::YouCameShared : t::YouCame;
  return tied ? t::YouCameAfterShared : t::YouCameAfter;
}

void countIn(LevelStatistics& l, const Outcome& o, bool hinted)
{
  ++l.finished;
  // The bools add 0 or 1.
  l.finishedWithHints += hinted;
  l.wonWithHints += hinted && o.won;
  l.moneySum += o.money;
  // The first finished game's money replaces the initial zero, whatever its value.
  l.bestMoney = l.finished == 1 ? o.money : std::max<long>(l.bestMoney, o.money);
  // Indexed by place 1..4, so places[0] stays 0, which levelFrom checks.
  ++l.places[o.place];
  if (o.won) {
    ++l.won;
    l.wonShared += o.shared;
    // The current streak grows first, then the longest streak takes it if it is larger.
    l.longestStreak = std::max(l.longestStreak, ++l.currentStreak);
  } else {
    l.currentStreak = 0;
  }
}

void abandonIn(LevelStatistics& l)
{
  ++l.abandoned;
  l.currentStreak = 0;
}

ordered_json levelJson(const LevelStatistics& l)
{
  return {{"finished", l.finished},
          {"won", l.won},
          {"wonShared", l.wonShared},
          {"abandoned", l.abandoned},
          {"moneySum", l.moneySum},
          {"bestMoney", l.bestMoney},
          {"places", l.places},
          {"currentStreak", l.currentStreak},
          {"longestStreak", l.longestStreak},
          {"finishedWithHints", l.finishedWithHints},
          {"wonWithHints", l.wonWithHints}};
}

// Counts start at 0 by default; the format number is read with a minimum of 1.
long count(const ordered_json& j, const std::string& where, long lo = 0) { return wholeFrom(j, where, lo); }

LevelStatistics levelFrom(const ordered_json& j, const std::string& where, long format)
{
  LevelStatistics l;
  l.finished = count(member(j, where + ".", "finished"), where + ".finished");
  l.won = count(member(j, where + ".", "won"), where + ".won");
  l.wonShared = count(member(j, where + ".", "wonShared"), where + ".wonShared");
  l.abandoned = count(member(j, where + ".", "abandoned"), where + ".abandoned");
  l.moneySum = count(member(j, where + ".", "moneySum"), where + ".moneySum");
  l.bestMoney = count(member(j, where + ".", "bestMoney"), where + ".bestMoney");
  const ordered_json& places = member(j, where + ".", "places");
  // There must be one count per index 0..SeatCount, five in all.
  if (!places.is_array() || places.size() != l.places.size()) throw Refusal(where + ".places is not 5 counts");
  long placed = 0;
  for (std::size_t p = 0; p < l.places.size(); ++p) {
    l.places[p] = count(places[p], where + ".places[" + std::to_string(p) + "]");
    placed += l.places[p];
  }
  l.currentStreak = count(member(j, where + ".", "currentStreak"), where + ".currentStreak");
  l.longestStreak = count(member(j, where + ".", "longestStreak"), where + ".longestStreak");
  // Format 1 files have no hint counts, so both stay 0.
  if (format >= 2) {
    l.finishedWithHints = count(member(j, where + ".", "finishedWithHints"), where + ".finishedWithHints");
    l.wonWithHints = count(member(j, where + ".", "wonWithHints"), where + ".wonWithHints");
  }
  // Refuses tallies that cannot hold together. Every finished game has exactly one place, so the
  // places sum to finished. A win is place 1, so places[1] equals won. A streak is made of wins,
  // so the longest streak cannot exceed won.
  if (l.finishedWithHints > l.finished || l.wonWithHints > l.won || l.wonWithHints > l.finishedWithHints ||
      l.places[0] != 0 || placed != l.finished || l.won > l.finished || l.wonShared > l.won || l.places[1] != l.won ||
      l.currentStreak > l.longestStreak || l.longestStreak > l.won)
    throw Refusal(where + " does not add up");
  return l;
}

}  // namespace

Outcome outcomeOf(const Game& g, int seat)
{
  Outcome o;
  o.money = g.Money[seat];
  // The place is 1 plus the number of seats with more money. Money of 560, 466, 466 and 300 gives
  // places 1, 2, 2 and 4.
  o.place = 1;
  for (int s = 1; s <= SeatCount; ++s) {
    if (s == seat) continue;
    if (g.Money[s] > o.money) ++o.place;
    if (g.Money[s] == o.money) o.shared = true;
  }
  o.won = o.place == 1;
  // A tie is reported only for a shared first place.
  o.shared = o.shared && o.won;
  return o;
}

std::string placingsText(const Game& g)
{
  // First to last; among seats of one place Doris first, then in seat order.
  std::array<int, SeatCount> seats = {HumanSeat, 1, 2, 3};
  // stable_sort keeps the initial order among equal places, so the human's seat leads a tie.
  std::ranges::stable_sort(seats, {}, [&](int seat) { return outcomeOf(g, seat).place; });
  std::string text;
  for (const int seat : seats) {
    const Outcome o = outcomeOf(g, seat);
    // Tied means another of seats 1..SeatCount has the same money.
    const bool tied = std::count(g.Money.begin() + 1, g.Money.begin() + SeatCount + 1, o.money) > 1;
    const std::string placing =
        fill(placingOf(seat, text.empty(), tied),
             {{"seat", std::string(SeatName[seat])}, {"place", ordinal(o.place)}, {"money", std::to_string(o.money)}});
    text = text.empty() ? placing : fill(texts::placing::Joined, {{"placings", text}, {"next", placing}});
  }
  return fill(texts::placing::Ended, {{"placings", text}});
}

bool countFinished(PlayerStatistics& s, Opponents level, const Outcome& outcome, const std::string& gameId)
{
  // A game without an id is never deduplicated and counts every time it is finished.
  if (!gameId.empty()) {
    if (std::ranges::find(s.countedGames, gameId) != s.countedGames.end()) return false;
    s.countedGames.push_back(gameId);
    // Past CountedGamesKept the oldest id is dropped, so only a recent game is recognised again.
    if (s.countedGames.size() > PlayerStatistics::CountedGamesKept) s.countedGames.erase(s.countedGames.begin());
  }
  const auto hint = std::ranges::find(s.hintedGames, gameId);
  // An empty id never counts as hinted.
  const bool hinted = !gameId.empty() && hint != s.hintedGames.end();
  // Once counted, the game's hint mark is removed.
  if (hinted) s.hintedGames.erase(hint);
  countIn(s.level(level), outcome, hinted);
  countIn(s.all, outcome, hinted);
  return true;
}

bool noteHinted(PlayerStatistics& s, const std::string& gameId)
{
  if (gameId.empty() || std::ranges::find(s.hintedGames, gameId) != s.hintedGames.end()) return false;
  s.hintedGames.push_back(gameId);
  if (s.hintedGames.size() > PlayerStatistics::CountedGamesKept) s.hintedGames.erase(s.hintedGames.begin());
  return true;
}

void countAbandoned(PlayerStatistics& s, Opponents level)
{
  abandonIn(s.level(level));
  abandonIn(s.all);
}

std::string statisticsText(const PlayerStatistics& s)
{
  ordered_json j;
  j["kind"] = StatisticsKind;
  j["format"] = StatisticsFormat;
  for (const Opponents level : AllOpponents) j["levels"][std::string(opponentsName(level))] = levelJson(s.level(level));
  j["all"] = levelJson(s.all);
  j["countedGames"] = s.countedGames;
  j["hintedGames"] = s.hintedGames;
  // Indented one space per level, ending in a newline.
  return j.dump(1) + "\n";
}

namespace {

std::vector<std::string> gameIds(const ordered_json& j, const char* key)
{
  const ordered_json& list = member(j, "", key);
  if (!list.is_array()) throw Refusal(std::string(key) + " is not a list");
  std::vector<std::string> ids;
  for (const ordered_json& id : list) {
    if (!id.is_string()) throw Refusal(std::string(key) + " holds something not text");
    ids.push_back(id.get<std::string>());
  }
  return ids;
}

}  // namespace

std::string readStatistics(std::string_view text, PlayerStatistics& s)
{
  try {
    const ordered_json j = ordered_json::parse(text);
    // The kind is checked before anything else, so another program's JSON is refused with a single
    // message.
    if (!j.is_object() || !j.contains("kind") || j["kind"] != StatisticsKind) throw Refusal("not Canvora statistics");
    const long format = count(member(j, "", "format"), "format", 1);
    if (format > StatisticsFormat)
      throw Refusal("written in format " + std::to_string(format) + ", newer than this game reads (" +
                    std::to_string(StatisticsFormat) + ")");
    PlayerStatistics read;
    const ordered_json& levels = member(j, "", "levels");
    for (const Opponents level : AllOpponents) {
      const std::string name(opponentsName(level));
      // Master came after the files began: one written before it has none.
      if (level == Opponents::Master && levels.is_object() && !levels.contains(name)) continue;
      // member refuses a "levels" value that is not an object.
      read.level(level) = levelFrom(member(levels, "levels.", name.c_str()), "levels." + name, format);
    }
    read.all = levelFrom(member(j, "", "all"), "all", format);
    read.countedGames = gameIds(j, "countedGames");
    if (format >= 2) read.hintedGames = gameIds(j, "hintedGames");
    s = std::move(read);
    return {};
  } catch (const ordered_json::exception&) {
    return "not statistics: not JSON, or cut short";
  } catch (const Refusal& e) {
    return e.what();
  }
}

}  // namespace canvora
