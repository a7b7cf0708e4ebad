#pragma once
// Writing the auction log as play decides things, and reading it as plain English, one line
// a happening.

#include <string>
#include <vector>

#include "model/AuctionLogEntries.h"
#include "model/Game.h"

namespace canvora {

// Adds `entry` to the game's log, in the current round.
void noteInLog(Game& g, LogEntry entry);

// "Round 2. Beatrix offers Tuvo, open auction.", "Sold to Clemens for 30.": the entry in words.
std::string logLine(const LogEntry& entry);
std::vector<std::string> logLines(const AuctionLog& log);
// "Bids 13", "Passes", "Buys for 43": what the entry's seat did, as a frame of the computers'
// moves shows it beside the seat; empty for an entry of no seat.
std::string actWords(const LogEntry& entry);

}  // namespace canvora
