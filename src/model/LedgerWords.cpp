/*
 * Builds the text of a seat's account and of the whole game's history from ledger entries. Every
 * line is joined with LineBreak except the closing winners line.
 */
#include "model/LedgerWords.h"

#include "model/Catalogue.h"
#include "model/NameWords.h"
#include "model/StatusWords.h"
#include "model/Texts.h"

namespace canvora {
namespace {

// Names start at entry 1, so seat 0 or artist 0 reads "?".
std::string nameOf(int seat) { return nameIn(SeatName, seat, 1); }
std::string artistName(int a) { return nameIn(ArtistName, a, 1); }

const TextTemplate& saleTemplate(const LedgerEntry& e)
{
  namespace t = texts::ledger;
  // Seat 0 as the other party stands for the bank. The pair flag then picks the single or
  // two-painting wording, giving four templates for each direction.
  const bool bank = e.other == 0;
  if (e.line == LedgerLine::SoldTo)
    return bank ? (e.pair ? t::SoldPairToBank : t::SoldToBank) : (e.pair ? t::SoldPairToSeat : t::SoldToSeat);
  // Every line other than SoldTo lands here; ledgerLine calls this only for SoldTo and BoughtFrom.
  return bank ? (e.pair ? t::BoughtPairFromBank : t::BoughtFromBank)
              : (e.pair ? t::BoughtPairFromSeat : t::BoughtFromSeat);
}

}  // namespace

std::string ledgerLine(const LedgerEntry& e, int round)
{
  switch (e.line) {
    case LedgerLine::SoldTo:
    case LedgerLine::BoughtFrom:
      // Both buyer and seller come from the same other party, so one call serves the selling and
      // the buying templates alike.
      return fill(saleTemplate(e), {{"artist", artistName(e.artist)},
                                    {"buyer", nameOf(e.other)},
                                    {"seller", nameOf(e.other)},
                                    {"price", std::to_string(e.amount)}});
    case LedgerLine::KeptLoneDouble: return fill(texts::ledger::KeptLoneDouble, {{"artist", artistName(e.artist)}});
    case LedgerLine::RoundTotal:
      // The round number is read only here; sale lines ignore it.
      return fill(texts::ledger::RoundTotal, {{"round", std::to_string(round)}, {"money", std::to_string(e.amount)}});
  }
  return "?";
}

std::string ledgerText(const SeatRoundLedger& ledger, int round)
{
  std::string text;
  for (const LedgerEntry& e : ledger) {
    text += ledgerLine(e, round);
    text += LineBreak;
  }
  return text;
}

std::string historyText(const HistoryFacts& h)
{
  std::string text;
  auto line = [&](const std::string& words) {
    text += words;
    text += LineBreak;
  };
  if (h.started) {
    line(fill(texts::ledger::Title));
    line(fill(texts::ledger::Started, {{"date", h.startDate}, {"time", h.startTime}}));
    line("");
    line(std::string(HistoryRule));
  }
  // With roundsWritten set, all four rounds are printed, even empty ones. Each seat's block ends
  // with an extra blank line, and a rule separates rounds, with none after the last.
  if (h.roundsWritten)
    for (int round = 1; round <= RoundCount; ++round) {
      line(fill(texts::ledger::RoundHeading, {{"round", std::to_string(round)}}));
      line(std::string(HistoryRule));
      for (int seat = 1; seat <= SeatCount; ++seat) {
        line(fill(texts::ledger::SeatHeading, {{"seat", nameOf(seat)}}));
        text += ledgerText(h.rounds[seat][round], round);
        text += LineBreak;
      }
      if (round < RoundCount) line(std::string(HistoryRule));
    }
  // No line break follows the winners line.
  if (h.closed) text += fill(texts::ledger::Winners, {{"winners", winnersText(h.winners)}});
  return text;
}

}  // namespace canvora
