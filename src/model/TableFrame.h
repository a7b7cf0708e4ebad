#pragma once
// Frames of play for a window that shows the computers' moves one at a time: at each
// happening the auction log records, the table as that happening's writes left it. Play
// never reads them, and nobody collects them unless a watching window asks.

#include <cstddef>
#include <optional>
#include <vector>

#include "model/AuctionLogEntries.h"
#include "model/TableFacts.h"

namespace canvora {

struct TableFrame {
  TableFacts table;
  LogEntry happening;
  // How many entries of the auction log the frame shows: its happening's and those before.
  std::size_t logLength = 0;

  bool operator==(const TableFrame&) const = default;
};

// A happening's frame is taken once all its writes are made: when the next happening is
// noted, or when the handler returns.
class FrameRecorder {
public:
  // The rules are about to note `next`; `table` and `logLength` are the table and the log as
  // the happening before it left them.
  void noteHappening(const TableFacts& table, std::size_t logLength, const LogEntry& next);
  // The handler has returned: the last happening's frame, and every frame in order.
  std::vector<TableFrame> finish(const TableFacts& table, std::size_t logLength);

private:
  std::optional<LogEntry> pending_;
  std::vector<TableFrame> frames_;
};

// The places and payments of a round's end, and the winners of the game, are one sight with
// the round's end: they join its frame.
bool joinsFrameBefore(LogEvent event);

}  // namespace canvora
