/*
 * Turns auction happenings into log entries, and log entries into English. noteInLog stamps each
 * entry with the game's current round, lets the frame recorder (when one is set) see it with the
 * index it is about to take, then appends it. logLine picks a full sentence template for the
 * entry's event through logTemplate and its helpers. actWords picks a shorter phrase of what the
 * seat did through actTemplate. Both fill the template's placeholders through words. An entry with
 * no template reads as "?" in the log and as nothing beside a seat.
 */
#include "rules/AuctionLogWriter.h"

#include "model/Catalogue.h"
#include "model/LogTexts.h"
#include "model/NameWords.h"
#include "model/RuleNumbers.h"
#include "model/TableFrame.h"

namespace canvora {
namespace {

// Gives "?" both when the entry's kind number names no auction kind and when it names a kind that
// is not a lot kind, so a bad number never reaches homeOf.
std::string kindWords(const LogEntry& e)
{
  const std::optional<AuctionKind> kind = auctionKindNumbered(e.kind);
  return kind && isLotKind(*kind) ? translated(homeOf(*kind).logWords) : "?";
}

// Every number and name an entry may give, as its line's placeholders.
std::string words(const TextTemplate& text, const LogEntry& e, int count = -1)
{
  // seat and buyer both name the entry's seat, and amount and price both give its amount, so a
  // template may use whichever word reads best. count is handed to fill unchanged; logLine passes
  // the painting count only for Paid entries and -1 otherwise.
  return fill(text,
              {{"round", std::to_string(e.round)},
               {"seat", nameIn(SeatName, e.seat)},
               {"buyer", nameIn(SeatName, e.seat)},
               {"artist", nameIn(ArtistName, e.artist)},
               {"amount", std::to_string(e.amount)},
               {"price", std::to_string(e.amount)},
               {"total", std::to_string(e.total)},
               {"kind", kindWords(e)}},
              count);
}

// A seller who ends up as the buyer did not sell to anyone else. At 0 the lot went unsold; at any
// other amount the seller bought it back.
const TextTemplate* saleLine(const LogEntry& e)
{
  namespace t = texts::auctionLog;
  if (e.seat != e.seller) return &t::SoldTo;
  return e.amount == 0 ? &t::NotSold : &t::BoughtBack;
}

// The line of a round's end, by what ended it.
const TextTemplate* roundEndLine(const LogEntry& e)
{
  namespace t = texts::auctionLog;
  // The cause is stored as a plain number. A value outside the listed causes falls through to
  // nullptr, which logLine turns into "?".
  switch (static_cast<RoundEndCause>(e.cause)) {
    case RoundEndCause::Untold: return &t::RoundEnds;
    case RoundEndCause::FifthOffered: return &t::RoundEndsFifth;
    case RoundEndCause::PairOffered: return &t::RoundEndsPair;
    case RoundEndCause::DoubleCompleted: return &t::RoundEndsCompleted;
    case RoundEndCause::HandsEmpty: return &t::RoundEndsHandsEmpty;
  }
  return nullptr;
}

const TextTemplate* placeLine(const LogEntry& e)
{
  namespace t = texts::auctionLog;
  // Ties the three place lines to the rule count: changing PaidPlaces stops the build here until
  // the cases match. Any other place gives nullptr.
  static_assert(PaidPlaces == 3, "a line for each paid place");
  switch (e.place) {
    case 1: return &t::PlacesFirst;
    case 2: return &t::PlacesSecond;
    case 3: return &t::PlacesThird;
    default: return nullptr;
  }
}

// The choice for Offer, Opens and Paid also depends on the entry's numbers: a pair offer, an
// opening of 0 (nobody opened), and a payment of 0 each get their own line.
const TextTemplate* logTemplate(const LogEntry& e)
{
  namespace t = texts::auctionLog;
  switch (e.event) {
    case LogEvent::Offer: return e.paintings == 2 ? &t::OfferPair : &t::Offer;
    case LogEvent::LoneDouble: return &t::LoneDouble;
    case LogEvent::AddsSecond: return &t::AddsSecond;
    case LogEvent::NoSecond: return &t::NoSecond;
    case LogEvent::KeepsFree: return &t::KeepsFree;
    case LogEvent::SetsPrice: return &t::SetsPrice;
    case LogEvent::Declines: return &t::Declines;
    case LogEvent::Opens: return e.amount == 0 ? &t::NobodyOpens : &t::Opens;
    case LogEvent::Bids: return &t::Bids;
    case LogEvent::Passes: return &t::Passes;
    case LogEvent::HighBid: return &t::HighBid;
    case LogEvent::SealedBid: return &t::SealedBid;
    case LogEvent::Sold: return saleLine(e);
    case LogEvent::RoundEnds: return roundEndLine(e);
    case LogEvent::Place: return placeLine(e);
    case LogEvent::Paid: return e.amount == 0 ? &t::PaidNothing : &t::Paid;
    case LogEvent::Wins: return &t::Wins;
  }
  return nullptr;
}

// What the seat that ended the round did, beside its name.
const TextTemplate* endingAct(const LogEntry& e)
{
  namespace t = texts::act;
  switch (static_cast<RoundEndCause>(e.cause)) {
    case RoundEndCause::FifthOffered: return &t::OffersFifth;
    case RoundEndCause::PairOffered: return &t::OffersFourthAndFifth;
    case RoundEndCause::DoubleCompleted: return &t::CompletesFifth;
    case RoundEndCause::Untold:
    case RoundEndCause::HandsEmpty: return nullptr;
  }
  return nullptr;
}

// Mirrors logTemplate with phrases that stand beside a seat. Place and Paid have no act. A round's
// end has one only when a seat's own move ended it, so Untold and HandsEmpty give nothing.
const TextTemplate* actTemplate(const LogEntry& e)
{
  namespace t = texts::act;
  switch (e.event) {
    case LogEvent::Offer: return e.paintings == 2 ? &t::OffersPair : &t::Offers;
    case LogEvent::LoneDouble: return &t::LoneDouble;
    case LogEvent::AddsSecond: return &t::AddsSecond;
    case LogEvent::NoSecond: return &t::AddsNone;
    case LogEvent::KeepsFree: return &t::KeepsFree;
    case LogEvent::SetsPrice: return &t::SetsPrice;
    case LogEvent::Declines: return &t::Declines;
    case LogEvent::Opens: return e.amount == 0 ? &t::NobodyOpens : &t::Opens;
    case LogEvent::Bids: return &t::Bids;
    case LogEvent::Passes: return &t::Passes;
    case LogEvent::HighBid: return &t::HighBid;
    case LogEvent::SealedBid: return &t::SealedBid;
    case LogEvent::Sold:
      if (e.seat != e.seller) return &t::Buys;
      return e.amount == 0 ? &t::KeepsIt : &t::BuysBack;
    case LogEvent::Wins: return &t::Wins;
    case LogEvent::RoundEnds: return endingAct(e);
    case LogEvent::Place:
    case LogEvent::Paid: return nullptr;
  }
  return nullptr;
}

}  // namespace

void noteInLog(Game& g, LogEntry entry)
{
  entry.round = g.Round;
  // The recorder is called before the push, so the size it sees is the index this entry will have;
  // recording after the push would give it the index of the next entry.
  if (g.frameRecorder) g.frameRecorder->noteHappening(g.table, g.auctionLog.size(), entry);
  g.auctionLog.push_back(entry);
}

std::string logLine(const LogEntry& e)
{
  const TextTemplate* line = logTemplate(e);
  // Only Paid entries pass a painting count to fill; every other template gets -1.
  return line ? words(*line, e, e.event == LogEvent::Paid ? e.paintings : -1) : "?";
}

std::string actWords(const LogEntry& e)
{
  // A seat outside 1..SeatCount has no place on the board to show an act, so the template is not
  // even looked up.
  if (e.seat < 1 || e.seat > SeatCount) return {};
  const TextTemplate* act = actTemplate(e);
  return act ? words(*act, e) : std::string();
}

std::vector<std::string> logLines(const AuctionLog& log)
{
  std::vector<std::string> lines;
  // One line per entry, so the capacity is known up front.
  lines.reserve(log.size());
  for (const LogEntry& e : log) lines.push_back(logLine(e));
  return lines;
}

}  // namespace canvora
