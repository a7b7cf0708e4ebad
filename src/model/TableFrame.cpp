/*
 * Groups the auction log's happenings into frames. FrameRecorder holds the last noted happening as
 * pending and saves it only when a later happening arrives, or at finish, with the table and log
 * length as they stand then. joinsFrameBefore lets place, payment and win entries fold into the
 * pending frame.
 */
#include "model/TableFrame.h"

#include <utility>

namespace canvora {

bool joinsFrameBefore(LogEvent event)
{
  switch (event) {
    case LogEvent::Place:
    case LogEvent::Paid:
    case LogEvent::Wins: return true;
    case LogEvent::Offer:
    case LogEvent::LoneDouble:
    case LogEvent::AddsSecond:
    case LogEvent::NoSecond:
    case LogEvent::KeepsFree:
    case LogEvent::SetsPrice:
    case LogEvent::Declines:
    case LogEvent::Opens:
    case LogEvent::Bids:
    case LogEvent::Passes:
    case LogEvent::HighBid:
    case LogEvent::SealedBid:
    case LogEvent::Sold:
    case LogEvent::RoundEnds: return false;
  }
  return false;
}

void FrameRecorder::noteHappening(const TableFacts& table, std::size_t logLength, const LogEntry& next)
{
  // A joining event leaves pending_ as it is, so its writes show in the earlier happening's frame,
  // which is taken later.
  if (pending_ && joinsFrameBefore(next.event)) return;
  if (pending_) frames_.push_back({table, *pending_, logLength});
  pending_ = next;
}

std::vector<TableFrame> FrameRecorder::finish(const TableFacts& table, std::size_t logLength)
{
  if (pending_) frames_.push_back({table, *pending_, logLength});
  pending_.reset();
  // std::exchange hands over the frames and leaves the recorder empty, ready for the next handler.
  return std::exchange(frames_, {});
}

}  // namespace canvora
