#pragma once
// A seat's account of a round (the record's RoundLog) and the history of a finished game,
// kept as what happened; model/LedgerWords makes the words a player reads from them.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace canvora {

using Int = std::int16_t;

enum class LedgerLine : Int {
  SoldTo = 1,          // the seat sold a lot to `other` (0: the bank) for `amount`
  BoughtFrom = 2,      // the seat bought a lot from `other` (0: the bank) for `amount`
  KeptLoneDouble = 3,  // nobody completed the seat's lone double: it kept it for free
  RoundTotal = 4,      // the seat's money when the round closed
};
constexpr int LedgerLineCount = 4;

struct LedgerEntry {
  LedgerLine line = LedgerLine::SoldTo;
  Int artist = 0;
  bool pair = false;  // the lot was a double with its second painting
  Int other = 0;
  Int amount = 0;
  bool operator==(const LedgerEntry&) const = default;
};

using SeatRoundLedger = std::vector<LedgerEntry>;
// [seat 1..4][round 1..4]; slot 0 of each is never written.
using RoundLedgers = std::array<std::array<SeatRoundLedger, 5>, 5>;

// The history a finished game shows: its start, every seat's account of every round once the
// last round closed, and its winners.
struct HistoryFacts {
  bool started = false;
  std::string startDate, startTime;  // as the clock wrote them
  bool roundsWritten = false;
  RoundLedgers rounds{};  // what the accounts held when the last round closed
  bool closed = false;
  std::array<bool, 5> winners{};  // [seat]
  bool operator==(const HistoryFacts&) const = default;
};

}  // namespace canvora
