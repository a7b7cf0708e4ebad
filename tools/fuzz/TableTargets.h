#pragma once
// The table loaders fed any bytes. Each target returns the first broken promise in words,
// or nothing; the libFuzzer entry points and the regression test call these same functions.

#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "ai/TableLoaders.h"
#include "model/GameRecord.h"

namespace canvora::fuzz {

using Bytes = std::span<const std::uint8_t>;

inline std::string_view asText(Bytes data) { return {reinterpret_cast<const char*>(data.data()), data.size()}; }

// A value no loader writes, in every cell a loader could reach, so a stray write shows.
constexpr float Untouched = 99.5f;

inline const GameRecord& untouchedRecord()
{
  static const std::unique_ptr<GameRecord> record = [] {
    auto r = std::make_unique<GameRecord>();
    for (auto& row : r->Weights) row.fill(Untouched);
    for (auto& row : r->PlayParamA) row.fill(Untouched);
    for (auto& row : r->PlayParamB) row.fill(Untouched);
    r->networkCells.fill(Untouched);
    r->ParamSet.fill(1);
    r->ParamRow.fill(1);
    r->estimatedValue = 7;
    return r;
  }();
  return *record;
}

// The first field in which the two records differ; every field is listed, because a stray
// write inside the record is invisible to AddressSanitizer.
inline std::string changedField(const GameRecord& a, const GameRecord& b)
{
  const std::pair<const char*, bool> fields[] = {
      {"CardLoc", a.CardLoc == b.CardLoc},
      {"GameState", a.GameState == b.GameState},
      {"Round", a.Round == b.Round},
      {"CurSeller", a.CurSeller == b.CurSeller},
      {"AucCard", a.AucCard == b.AucCard},
      {"SecondCard", a.SecondCard == b.SecondCard},
      {"Money", a.Money == b.Money},
      {"ArtValue", a.ArtValue == b.ArtValue},
      {"RoundLog", a.RoundLog == b.RoundLog},
      {"HandEval", a.handScores == b.handScores},
      {"Bids", a.Bids == b.Bids},
      {"HighBidder", a.HighBidder == b.HighBidder},
      {"HumanBid", a.amountKeptOnPass == b.amountKeptOnPass},
      {"MinBid", a.MinBid == b.MinBid},
      {"MaxBid", a.MaxBid == b.MaxBid},
      {"Neuron", a.networkCells == b.networkCells},
      {"Weights", a.Weights == b.Weights},
      {"PlayParamA", a.PlayParamA == b.PlayParamA},
      {"PlayParamB", a.PlayParamB == b.PlayParamB},
      {"ParamSet", a.ParamSet == b.ParamSet},
      {"ParamRow", a.ParamRow == b.ParamRow},
      {"EstValue", a.estimatedValue == b.estimatedValue},
  };
  for (const auto& [name, same] : fields)
    if (!same) return name;
  return {};
}

// One record reused across runs: a fresh one per input would cost more than the loading.
inline GameRecord& scratchRecord()
{
  static const std::unique_ptr<GameRecord> record = std::make_unique<GameRecord>();
  *record = untouchedRecord();
  return *record;
}

// Rounds the game uses and the ones it does not, the far ones included, since the loader
// indexes a table with it; 65537 is round 1 to anything that narrows it to 16 bits.
inline int roundOf(std::uint8_t b)
{
  constexpr std::array<int, 8> FarRounds = {INT_MIN, -1000, -2, 6, 7, 100, 65537, INT_MAX};
  return b < 0x80 ? b % 6 : FarRounds[b % FarRounds.size()];
}

// A 5-character field holds at most five digits, read as hundredths.
constexpr float LargestWeight = 999.99f;

// First byte: the round; the rest: the table text.
inline std::string weightTableTarget(Bytes data)
{
  if (data.empty()) return {};
  const int round = roundOf(data[0]);
  const std::string_view text = asText(data.subspan(1));
  GameRecord& r = scratchRecord();
  const int count = loadWeightTable(r, round, text);

  const bool roundExists = round >= 1 && round <= RoundCount;
  if (!roundExists && count != 0)
    return "round " + std::to_string(round) + " read " + std::to_string(count) + " records";
  if (count < 0 || count > WeightCount) return "record count " + std::to_string(count);
  // Every whole record counts, and a cut last one when at least four of its seven
  // characters remain.
  const long length = static_cast<long>(text.size());
  if (roundExists && count < WeightCount && std::labs(7L * count - length) > 3)
    return std::to_string(count) + " records from " + std::to_string(length) + " characters";
  if (count == WeightCount && 7L * count - length > 3)
    return "a full table from " + std::to_string(length) + " characters";

  for (int i = 1; i <= count; ++i) {
    const float w = r.Weights[i][round];
    if (!std::isfinite(w) || std::fabs(w) > LargestWeight)
      return "weight " + std::to_string(i) + " reads " + std::to_string(w);
  }
  // A record reads the same on its own as inside the table: the offsets do not drift.
  static const std::unique_ptr<GameRecord> alone = std::make_unique<GameRecord>();
  for (const int i : {1, (count + 1) / 2, count}) {
    if (i < 1 || i > count) continue;
    const std::size_t offset = 7 * static_cast<std::size_t>(i - 1);
    alone->Weights[1][round] = Untouched;
    loadWeightTable(*alone, round, text.substr(offset, 7));
    if (alone->Weights[1][round] != r.Weights[i][round])
      return "record " + std::to_string(i) + " reads differently on its own";
  }

  for (int i = 1; i <= count; ++i) r.Weights[i][round] = untouchedRecord().Weights[i][round];
  if (const std::string field = changedField(r, untouchedRecord()); !field.empty())
    return "round " + std::to_string(round) + " wrote outside its records, into " + field;
  return {};
}

// The same text read as both parameter tables, which split it into fields the same way.
inline std::string playParamsTarget(Bytes data)
{
  const std::string_view text = asText(data);
  GameRecord& r = scratchRecord();
  loadPlayParamA(r, text);
  loadPlayParamB(r, text);

  for (int k = 1; k <= 21; ++k) {
    const float a = r.PlayParamA[k][1];
    if (!std::isfinite(a)) return "PlayParamA row " + std::to_string(k) + " reads " + std::to_string(a);
    if (k <= 20 && std::bit_cast<std::uint32_t>(a) != std::bit_cast<std::uint32_t>(r.PlayParamB[k][1]))
      return "row " + std::to_string(k) + " reads differently in the two tables";
  }
  for (int k = 1; k <= 21; ++k) r.PlayParamA[k][1] = Untouched;
  for (int k = 1; k <= 20; ++k) r.PlayParamB[k][1] = Untouched;
  if (const std::string field = changedField(r, untouchedRecord()); !field.empty())
    return "the parameter loaders wrote outside their rows, into " + field;
  return {};
}

}  // namespace canvora::fuzz
