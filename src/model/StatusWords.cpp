/*
 * Turns the status line's phrases into words. phraseWords picks a catalogue template by the
 * phrase's kind and fills it with the phrase's seat, artist and amount. statusWords joins the
 * non-empty results left to right through status::Joined. winnersText makes one Wins phrase per
 * winning seat and sends them through statusWords.
 */
#include "model/StatusWords.h"

#include "model/Catalogue.h"
#include "model/NameWords.h"
#include "model/Texts.h"

namespace canvora {
namespace {

std::string seatName(int seat) { return nameIn(SeatName, seat, 1); }
std::string artistName(int a) { return nameIn(ArtistName, a, 1); }

// Which of the three sentences a seat's free lone double is told in: English says "his" or
// "her" for a computer seat and "you" to the player, so each is a template of its own.
const TextTemplate& keptForFree(int seat)
{
  namespace t = texts::status;
  if (seat == HumanSeat) return t::KeptForFreeYou;
  return SeatIsWoman[seat] ? t::KeptForFreeHer : t::KeptForFreeHis;
}

}  // namespace

std::string phraseWords(const Phrase& p)
{
  namespace t = texts::status;
  // All three strings are made for every phrase, even kinds that use none of them; Completion's
  // seller comes from p.other instead.
  const std::string seat = seatName(p.seat), artist = artistName(p.artist), amount = std::to_string(p.amount);
  switch (p.kind) {
    // Verbatim text goes out unchanged and is never looked up in the catalogue.
    case PhraseKind::Verbatim: return p.verbatim;
    case PhraseKind::PickPainting: return fill(t::PickPainting);
    case PhraseKind::SelectSecond: return fill(t::SelectSecond, {{"artist", artist}});
    case PhraseKind::Completion:
      return fill(t::Completion, {{"seller", seatName(p.other)}, {"artist", artist}, {"seat", seat}});
    case PhraseKind::EndsTheRound: return fill(t::EndsTheRound);
    case PhraseKind::SeatEndsRound: return fill(t::SeatEndsRound, {{"seat", seat}});
    case PhraseKind::KeptForFree: return fill(keptForFree(p.seat), {{"seat", seat}});
    case PhraseKind::EnterBid: return fill(t::EnterBid);
    case PhraseKind::EnterPrice: return fill(t::EnterPrice);
    case PhraseKind::Purchase: return fill(t::Purchase);
    case PhraseKind::BoughtBy:
      // p.pair selects a whole sentence of its own rather than a "Double" prefix, so a translation
      // can word the double differently.
      return fill(p.pair ? t::PairBoughtBy : t::BoughtBy, {{"artist", artist}, {"buyer", seat}, {"price", amount}});
    case PhraseKind::SoldTo: return fill(t::SoldTo, {{"buyer", seat}, {"price", amount}});
    case PhraseKind::Purchases:
      return fill(p.pair ? t::PurchasesPair : t::Purchases, {{"buyer", seat}, {"artist", artist}, {"price", amount}});
    case PhraseKind::BestComputerBid: return fill(t::BestComputerBid, {{"seat", seat}, {"amount", amount}});
    case PhraseKind::Outbid: return fill(t::Outbid, {{"seat", seat}});
    case PhraseKind::ForcedToBuyOwn: return fill(p.pair ? t::ForcedToBuyOwnPair : t::ForcedToBuyOwn);
    case PhraseKind::Wins: return fill(t::Wins, {{"seat", seat}});
  }
  // Reached only for a kind value outside the enumerators listed above.
  return "?";
}

std::string statusWords(const Phrases& phrases)
{
  std::string words;
  for (const Phrase& p : phrases) {
    const std::string next = phraseWords(p);
    // Skipping empty words keeps Joined from leaving a stray space where a phrase says nothing.
    if (next.empty()) continue;
    // With phrases giving "A", "B" and "C": the first pass sets "A", the next fills Joined to "A
    // B", and the last to "A B C".
    words = words.empty() ? next : fill(texts::status::Joined, {{"first", words}, {"next", next}});
  }
  return words;
}

std::string winnersText(const std::array<bool, 5>& winners)
{
  Phrases phrases;
  // Seats run from 1 to SeatCount, so winners[0] is never read; a tie yields one Wins phrase per
  // winning seat, all in one line.
  for (int s = 1; s <= SeatCount; ++s)
    if (winners[s]) phrases.push_back({.kind = PhraseKind::Wins, .seat = static_cast<Int>(s)});
  return statusWords(phrases);
}

}  // namespace canvora
