/*
 * Keeps the bank's totals from the round logs, reading only the text added since the last update
 * of each log. A log that no longer begins with what was seen resets everything, so a new game
 * starts from zero. Indices run from 1, and slot 0 is unused.
 */
#include "MoneyLedger.h"

#include <sstream>

#include "model/Catalogue.h"
#include "model/NumberForms.h"

namespace canvora::cli {
namespace {

// The amount after the last " for" of a sale line.
long amountOf(const std::string& line)
{
  // Takes the last " for", so earlier text on the line does not matter, and reads what follows it.
  // A line without " for" counts as 0.
  const std::size_t at = line.rfind(" for");
  return at == std::string::npos ? 0 : readNumber(line.substr(at + 4));
}

}  // namespace

void MoneyLedger::read(int seat, const std::string& lines)
{
  std::istringstream in(lines);
  std::string line;
  // Includes this log's seat name, so only that seat's purchases count as paid to the bank.
  const std::string ownPurchase = " bought from " + std::string(SeatName[seat]) + " for";
  while (std::getline(in, line)) {
    if (line.find(" sold to the Bank for") != std::string::npos)
      paidByBank_ += amountOf(line);
    else if (line.find(ownPurchase) != std::string::npos)
      paidToBank_ += amountOf(line);
  }
}

void MoneyLedger::update(const GameRecord& r)
{
  bool restarted = false;
  // On the first call seen_ is empty and every log starts with "", so nothing counts as restarted.
  for (int s = 1; s <= SeatCount && !restarted; ++s)
    for (int round = 1; round <= RoundCount; ++round)
      if (!r.RoundLog[s][round].starts_with(seen_[s][round])) restarted = true;
  if (restarted) {
    seen_ = {};
    paidByBank_ = paidToBank_ = 0;
  }
  for (int s = 1; s <= SeatCount; ++s)
    for (int round = 1; round <= RoundCount; ++round) {
      const std::string& log = r.RoundLog[s][round];
      // Reads only the appended tail. For example, after 30 seen characters of a 50-character log,
      // only the last 20 are read.
      read(s, log.substr(seen_[s][round].size()));
      seen_[s][round] = log;
    }
}

}  // namespace canvora::cli
