/*
 * Notes every sale in each seat's account of the current round (RoundLog[seat][Round]). Those
 * accounts are copied whole into the table's history, which also holds the start date and time,
 * the winners and whether it is shown.
 */
#include "rules/History.h"

#include "model/Captions.h"

namespace canvora {

void addToRoundLog(Game& g, int seat, const LedgerEntry& entry) { g.RoundLog[seat][g.Round].push_back(entry); }

void UpdateHistory(Game& g, int Buyer, int Seller, int Price, int artist, bool pair)
{
  const auto entry = [&](LedgerLine line, int other) {
    return LedgerEntry{.line = line,
                       .artist = static_cast<Int>(artist),
                       .pair = pair,
                       .other = static_cast<Int>(other),
                       .amount = static_cast<Int>(Price)};
  };
  // A seat that buys its own lot gets only a BoughtFrom entry, not a SoldTo one as well.
  if (Seller != Buyer) addToRoundLog(g, Seller, entry(LedgerLine::SoldTo, Buyer));
  // Buyer 0 is the bank, which keeps no account.
  if (Buyer != 0) addToRoundLog(g, Buyer, entry(LedgerLine::BoughtFrom, Seller));
}

void startHistory(Game& g)
{
  HistoryFacts& h = g.table.history;
  // Resetting first drops the rounds and winners of any earlier game.
  h = HistoryFacts{};
  h.started = true;
  h.startDate = g.clock->shortDate();
  h.startTime = g.clock->shortTime();
}

void writeRoundLogsToHistory(Game& g)
{
  g.table.history.roundsWritten = true;
  g.table.history.rounds = g.RoundLog;
}

void closeHistory(Game& g, const std::array<bool, SeatCount + 1>& winners)
{
  g.table.history.closed = true;
  g.table.history.winners = winners;
}

void toggleHistory(Game& g)
{
  TableFacts& t = g.table;
  // Each press flips the history's visibility: it is shown exactly when it was hidden.
  t.historyShown = historyHidden(g);
  t.confirm = {.says = ConfirmSays::History};
}

}  // namespace canvora
