#include "rules/AuctionLogWriter.h"

#include "model/Catalogue.h"
#include "model/TableFrame.h"

namespace canvora {
namespace {

constexpr std::array<std::string_view, 4> PlaceName = {"", "first", "second", "third"};

// Names out of range come from no game of ours; a line must still be made of them.
template <std::size_t Size>
std::string nameIn(const std::array<std::string_view, Size>& names, int i)
{
  return i >= 0 && static_cast<std::size_t>(i) < Size ? std::string(names[i]) : "?";
}

std::string seat(const LogEntry& e) { return nameIn(SeatName, e.seat); }
std::string artistOf(const LogEntry& e) { return nameIn(ArtistName, e.artist); }
std::string amount(const LogEntry& e) { return std::to_string(e.amount); }

std::string kindWords(const LogEntry& e)
{
  const std::optional<AuctionKind> kind = auctionKindNumbered(e.kind);
  return kind && isLotKind(*kind) ? translated(homeOf(*kind).logWords) : "?";
}

std::string paintingsOf(const LogEntry& e)
{
  return e.paintings == 2 ? "two paintings by " + artistOf(e) : artistOf(e);
}

std::string sale(const LogEntry& e)
{
  if (e.seat != e.seller) return "Sold to " + seat(e) + " for " + amount(e) + ".";
  if (e.amount == 0) return "Not sold: " + seat(e) + " keeps it.";
  return "Not sold to another: " + seat(e) + " pays the bank " + amount(e) + " to keep it.";
}

std::string paid(const LogEntry& e)
{
  if (e.amount == 0) return seat(e) + " is paid nothing.";
  return seat(e) + " is paid " + amount(e) + " for " + std::to_string(e.paintings) +
         (e.paintings == 1 ? " painting." : " paintings.");
}

// What ended the round, after "Round 2 ends"; nothing when the entry does not tell.
std::string roundEnding(const LogEntry& e)
{
  switch (static_cast<RoundEndCause>(e.cause)) {
    case RoundEndCause::Untold: return "";
    case RoundEndCause::FifthOffered: return ": " + seat(e) + " offers the fifth " + artistOf(e);
    case RoundEndCause::PairOffered:
      return ": " + seat(e) + " offers two paintings by " + artistOf(e) + ", the fourth and fifth";
    case RoundEndCause::DoubleCompleted:
      return ": " + seat(e) + " completes the lone double " + artistOf(e) + ", the fourth and fifth";
    case RoundEndCause::HandsEmpty: return ": nobody holds a card";
  }
  return ": ?";
}

// What the seat that ended the round did, beside its name.
std::string endingWords(const LogEntry& e)
{
  switch (static_cast<RoundEndCause>(e.cause)) {
    case RoundEndCause::FifthOffered: return "Offers the fifth " + artistOf(e);
    case RoundEndCause::PairOffered: return "Offers the fourth and fifth " + artistOf(e);
    case RoundEndCause::DoubleCompleted: return "Completes it: the fifth " + artistOf(e);
    case RoundEndCause::Untold:
    case RoundEndCause::HandsEmpty: return {};
  }
  return {};
}

}  // namespace

void noteInLog(Game& g, LogEntry entry)
{
  entry.round = g.Round;
  if (g.frameRecorder) g.frameRecorder->noteHappening(g.table, g.auctionLog.size(), entry);
  g.auctionLog.push_back(entry);
}

std::string logLine(const LogEntry& e)
{
  const std::string round = "Round " + std::to_string(e.round) + ". ";
  switch (e.event) {
    case LogEvent::Offer: return round + seat(e) + " offers " + paintingsOf(e) + ", " + kindWords(e) + ".";
    case LogEvent::LoneDouble:
      return round + seat(e) + " offers a lone double " + artistOf(e) + " and asks for a second " + artistOf(e) + ".";
    case LogEvent::AddsSecond: return seat(e) + " adds a second " + artistOf(e) + ".";
    case LogEvent::NoSecond: return seat(e) + " adds none.";
    case LogEvent::KeepsFree:
      return "Nobody adds one: " + seat(e) + " keeps the lone double " + artistOf(e) + " for free.";
    case LogEvent::SetsPrice: return seat(e) + " sets the price at " + amount(e) + ".";
    case LogEvent::Declines: return seat(e) + " declines.";
    case LogEvent::Opens: return e.amount == 0 ? "Nobody opens the bidding." : seat(e) + " opens at " + amount(e) + ".";
    case LogEvent::Bids: return seat(e) + " bids " + amount(e) + ".";
    case LogEvent::Passes: return seat(e) + " passes.";
    case LogEvent::HighBid: return seat(e) + " holds the high bid at " + amount(e) + ".";
    case LogEvent::SealedBid: return seat(e) + "'s sealed bid: " + amount(e) + ".";
    case LogEvent::Sold: return sale(e);
    case LogEvent::RoundEnds: return "Round " + std::to_string(e.round) + " ends" + roundEnding(e) + ".";
    case LogEvent::Place:
      return artistOf(e) + " places " + nameIn(PlaceName, e.place) + ": " + amount(e) + " this round, " +
             std::to_string(e.total) + " a painting.";
    case LogEvent::Paid: return paid(e);
    case LogEvent::Wins: return seat(e) + " wins with " + amount(e) + ".";
  }
  return "?";
}

std::string actWords(const LogEntry& e)
{
  if (e.seat < 1 || e.seat > SeatCount) return {};
  switch (e.event) {
    case LogEvent::Offer: return e.paintings == 2 ? "Offers two " + artistOf(e) : "Offers " + artistOf(e);
    case LogEvent::LoneDouble: return "Lone double " + artistOf(e) + ": a second?";
    case LogEvent::AddsSecond: return "Adds a second " + artistOf(e);
    case LogEvent::NoSecond: return "Adds none";
    case LogEvent::KeepsFree: return "Keeps it for free";
    case LogEvent::SetsPrice: return "Price " + amount(e);
    case LogEvent::Declines: return "Declines";
    case LogEvent::Opens: return e.amount == 0 ? "Nobody opens" : "Opens at " + amount(e);
    case LogEvent::Bids: return "Bids " + amount(e);
    case LogEvent::Passes: return "Passes";
    case LogEvent::HighBid: return "High bid " + amount(e);
    case LogEvent::SealedBid: return "Sealed bid " + amount(e);
    case LogEvent::Sold:
      if (e.seat != e.seller) return "Buys for " + amount(e);
      return e.amount == 0 ? "Keeps it" : "Buys it back for " + amount(e);
    case LogEvent::Wins: return "Wins with " + amount(e);
    case LogEvent::RoundEnds: return endingWords(e);
    case LogEvent::Place:
    case LogEvent::Paid: return {};
  }
  return {};
}

std::vector<std::string> logLines(const AuctionLog& log)
{
  std::vector<std::string> lines;
  lines.reserve(log.size());
  for (const LogEntry& e : log) lines.push_back(logLine(e));
  return lines;
}

}  // namespace canvora
