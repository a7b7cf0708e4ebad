#pragma once
// The words of a seat's account and of the history, made from their facts.

#include <array>
#include <string>
#include <string_view>

#include "model/SalesLedger.h"

namespace canvora {

inline constexpr std::string_view LineBreak = "\r\n";
inline constexpr std::string_view HistoryRule = "----------------------";

// "Ambrell bought from Axel for 12": one entry of a seat's account.
std::string ledgerLine(const LedgerEntry& e, int round);
// A seat's account of round `round`, a line each, every line ended by a line break.
std::string ledgerText(const SeatRoundLedger& ledger, int round);
// The history as the finished game shows it.
std::string historyText(const HistoryFacts& h);

}  // namespace canvora
