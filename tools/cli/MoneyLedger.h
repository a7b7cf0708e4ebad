#pragma once
// Money the bank paid out and took in, read from the sales history as it grows, so that the
// seats' money can be checked against 400 plus the bank's net payments after every event.

#include <array>
#include <string>

#include "model/GameRecord.h"

namespace canvora::cli {

class MoneyLedger {
public:
  // Reads the lines added to the round logs since the last call; a log that no longer
  // starts with what was read before (a new game) starts the ledger afresh.
  void update(const GameRecord& r);
  long expectedTotal() const { return 400 + paidByBank_ - paidToBank_; }

private:
  void read(int seat, const std::string& lines);
  std::array<std::array<std::string, RoundCount + 1>, SeatCount + 1> seen_{};
  long paidByBank_ = 0;
  long paidToBank_ = 0;
};

}  // namespace canvora::cli
