/*
 * Turns the record's facts that are more than numbers (ledger entries, the history, phrases, panel
 * lines, Confirm captions and the bid box) into ordered JSON and reads them back. Enums are
 * written as names: writers index a name table by the enum's value, and readers scan that table
 * for the name. Readers check every member's kind and range and throw a Refusal whose text carries
 * a path such as "where.rounds[2][0].amount". The prose readers turn the text an older kept game
 * held into the same facts, by fixed wording and markers.
 */
#include "rules/FactsJson.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "model/AuctionKinds.h"
#include "model/Catalogue.h"
#include "model/LedgerWords.h"
#include "model/NumberForms.h"
#include "model/RuleNumbers.h"
#include "rules/JsonReading.h"

namespace canvora {
namespace {

using nlohmann::ordered_json;

// Index 0 is blank because ledger lines count from 1. ledgerOf scans only 1..LedgerLineCount, so
// the blank name never matches.
constexpr std::array<std::string_view, LedgerLineCount + 1> LineName = {"", "soldTo", "boughtFrom", "keptLoneDouble",
                                                                        "roundTotal"};

// Each name's position is the value of the enum it stands for, so the order must follow the enum
// or kept games read back as the wrong kind. The same holds for the two tables below.
constexpr std::array<std::string_view, PhraseKindCount> PhraseName = {
    "verbatim",    "pickPainting",    "selectSecond", "completion",     "endsTheRound", "seatEndsRound",
    "keptForFree", "enterBid",        "enterPrice",   "purchase",       "boughtBy",     "soldTo",
    "purchases",   "bestComputerBid", "outbid",       "forcedToBuyOwn", "wins"};

constexpr std::array<std::string_view, PanelFormCount> PanelFormName = {
    "verbatim",      "blank",  "artistHeading", "artist",         "kindHeading", "kind",       "loneDouble",
    "sellerHeading", "seller", "highHeading",   "highLoneDouble", "highToCome",  "highSealed", "highNone",
    "high",          "price",  "free",          "noSingle",       "place"};

constexpr std::array<std::string_view, ConfirmSaysCount> ConfirmName = {"confirmBid", "confirmPrice", "ok", "nextRound",
                                                                        "history"};

// The largest amount the bid box reads from its digits (readNumber stops at seven).
constexpr long LargestBoxAmount = 9'999'999;

// The bank is seat 0 and the players are 1..SeatCount by SeatName. Any other name gives -1, which
// entryOfProse takes as an unreadable line.
int seatNamed(std::string_view name)
{
  if (name == "the Bank") return 0;
  for (int s = 1; s <= SeatCount; ++s)
    if (SeatName[s] == name) return s;
  return -1;
}

// The number that ends a line, after `before`; nullopt where there is none.
std::optional<int> numberAfter(std::string_view line, std::string_view before)
{
  if (!line.starts_with(before)) return std::nullopt;
  const std::string digits(line.substr(before.size()));
  // At most six digits keeps stoi within int. An empty tail, for example a line exactly equal to
  // `before`, has no number.
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  std::size_t used = 0;
  try {
    const int v = std::stoi(digits, &used);
    // stoi stops at the first character that is not part of the number, so "12x" parses 2 of 3
    // characters and is refused.
    if (used != digits.size()) return std::nullopt;
    return v;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Reads one line of an older kept game's ledger prose into an entry, or gives nullopt when the
// line is in no form this game writes.
std::optional<LedgerEntry> entryOfProse(std::string_view line)
{
  LedgerEntry e;
  if (line.starts_with("Recieved lone double ") && line.ends_with(" for free.")) {
    // 21 is the length of the opening words and 10 the length of " for free.", so what lies
    // between them is the artist's name.
    const std::string_view name = line.substr(21, line.size() - 21 - 10);
    e.line = LedgerLine::KeptLoneDouble;
    e.artist = static_cast<Int>(artistNumbered(name));
    // artistNumbered giving 0 is taken as an unknown artist.
    return e.artist == 0 ? std::nullopt : std::optional(e);
  }
  if (line.starts_with("Round ")) {
    const auto colon = line.find(" total:");
    if (colon == std::string_view::npos) return std::nullopt;
    // Only the number after " total:" is read, as the amount. The round number before it is not
    // checked.
    const auto money = numberAfter(line.substr(colon), " total:");
    if (!money) return std::nullopt;
    e.line = LedgerLine::RoundTotal;
    e.amount = static_cast<Int>(*money);
    return e;
  }
  // " sold to " is tried before " bought from ", and the first phrase found decides the kind of
  // line.
  for (const auto& [words, kind] : {std::pair{std::string_view(" sold to "), LedgerLine::SoldTo},
                                    std::pair{std::string_view(" bought from "), LedgerLine::BoughtFrom}}) {
    const auto at = line.find(words);
    if (at == std::string_view::npos) continue;
    std::string_view tag = line.substr(0, at);
    // A leading "Double " marks a sale of a pair; it is removed before the artist's name is looked
    // up.
    if (tag.starts_with("Double ")) {
      e.pair = true;
      tag.remove_prefix(7);
    }
    e.artist = static_cast<Int>(artistNumbered(tag));
    const std::string_view rest = line.substr(at + words.size());
    // The last " for" splits the seat from the price, so "Bank sold to the Bank for 12" gives seat
    // 0 and amount 12.
    const auto forAt = rest.rfind(" for");
    if (e.artist == 0 || forAt == std::string_view::npos) return std::nullopt;
    const int other = seatNamed(rest.substr(0, forAt));
    std::string_view amount = rest.substr(forAt + 4);
    // One space after " for" is dropped, so that numberAfter is given just the digits.
    if (amount.starts_with(' ')) amount.remove_prefix(1);
    const auto price = numberAfter(amount, "");
    if (other < 0 || !price) return std::nullopt;
    e.line = kind;
    e.other = static_cast<Int>(other);
    e.amount = static_cast<Int>(*price);
    return e;
  }
  return std::nullopt;
}

}  // namespace

// Which members a line carries depends on its kind, and ledgerOf demands exactly these: artist for
// all but round totals, pair and other for sales only, and amount for all but kept lone doubles.
ordered_json ledgerJson(const SeatRoundLedger& ledger)
{
  ordered_json out = ordered_json::array();
  for (const LedgerEntry& e : ledger) {
    ordered_json j;
    j["line"] = LineName[static_cast<int>(e.line)];
    if (e.line != LedgerLine::RoundTotal) j["artist"] = e.artist;
    if (e.line == LedgerLine::SoldTo || e.line == LedgerLine::BoughtFrom) {
      j["pair"] = e.pair;
      j["other"] = e.other;
    }
    if (e.line != LedgerLine::KeptLoneDouble) j["amount"] = e.amount;
    out.push_back(std::move(j));
  }
  return out;
}

// The rounds are written as one list per seat, and inside it one ledger per round, in the order of
// the record's arrays.
ordered_json historyJson(const HistoryFacts& h)
{
  ordered_json j;
  j["started"] = h.started;
  j["startDate"] = h.startDate;
  j["startTime"] = h.startTime;
  j["roundsWritten"] = h.roundsWritten;
  ordered_json rounds = ordered_json::array();
  for (const auto& seat : h.rounds) {
    ordered_json row = ordered_json::array();
    for (const SeatRoundLedger& ledger : seat) row.push_back(ledgerJson(ledger));
    rounds.push_back(std::move(row));
  }
  j["rounds"] = std::move(rounds);
  j["closed"] = h.closed;
  j["winners"] = h.winners;
  return j;
}

// A verbatim phrase carries only its text. Every other phrase carries all five numbers even where
// it uses fewer, because phrasesOf requires all five.
ordered_json phrasesJson(const Phrases& phrases)
{
  ordered_json out = ordered_json::array();
  for (const Phrase& p : phrases) {
    ordered_json j;
    j["phrase"] = PhraseName[static_cast<int>(p.kind)];
    if (p.kind == PhraseKind::Verbatim) {
      j["text"] = p.verbatim;
    } else {
      j["seat"] = p.seat;
      j["other"] = p.other;
      j["artist"] = p.artist;
      j["amount"] = p.amount;
      j["pair"] = p.pair;
    }
    out.push_back(std::move(j));
  }
  return out;
}

Phrases phrasesOf(const ordered_json& j, const std::string& where)
{
  if (!j.is_array()) throw Refusal(where + " is not a list");
  Phrases out;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const std::string name = textIn(member(j[i], at + ".", "phrase"), at + ".phrase");
    int kind = -1;
    // The names in the table differ from one another, so the scan finds at most one match. An
    // unknown name stays -1 and is refused.
    for (int k = 0; k < PhraseKindCount; ++k)
      if (PhraseName[k] == name) kind = k;
    if (kind < 0) throw Refusal(at + ".phrase names no phrase: " + name);
    Phrase p;
    p.kind = static_cast<PhraseKind>(kind);
    if (p.kind == PhraseKind::Verbatim) {
      p.verbatim = textIn(member(j[i], at + ".", "text"), at + ".text");
    } else {
      // The seat and the other party range over 0..SeatCount, the artist over 0..ArtistCount, and
      // the amount over the signed 16-bit range.
      p.seat = static_cast<Int>(wholeIn(member(j[i], at + ".", "seat"), at + ".seat", 0, SeatCount));
      p.other = static_cast<Int>(wholeIn(member(j[i], at + ".", "other"), at + ".other", 0, SeatCount));
      p.artist = static_cast<Int>(wholeIn(member(j[i], at + ".", "artist"), at + ".artist", 0, ArtistCount));
      p.amount = static_cast<Int>(wholeIn(member(j[i], at + ".", "amount"), at + ".amount", -32768, 32767));
      p.pair = truthIn(member(j[i], at + ".", "pair"), at + ".pair");
    }
    out.push_back(std::move(p));
  }
  return out;
}

ordered_json panelLineJson(const PanelLine& line)
{
  ordered_json j;
  j["form"] = PanelFormName[static_cast<int>(line.form)];
  // fieldsOf decides which members each form carries. panelLineOf asks it the same way, so
  // whatever is written here is what gets read back.
  const PanelFields f = fieldsOf(line.form);
  if (f.seat) j["seat"] = line.seat;
  if (f.artist) j["artist"] = line.artist;
  if (f.amount) j["amount"] = line.amount;
  if (f.place) j["place"] = line.place;
  if (f.kind) j["kind"] = line.kind;
  if (f.pair) j["pair"] = line.pair;
  if (f.verbatim) j["text"] = line.verbatim;
  return j;
}

PanelLine panelLineOf(const ordered_json& j, const std::string& where)
{
  const std::string name = textIn(member(j, where + ".", "form"), where + ".form");
  int form = -1;
  for (int k = 0; k < PanelFormCount; ++k)
    if (PanelFormName[k] == name) form = k;
  if (form < 0) throw Refusal(where + ".form names no panel line: " + name);
  PanelLine line{.form = static_cast<PanelForm>(form)};
  const PanelFields f = fieldsOf(line.form);
  // A member the form does not carry is not read and stays 0.
  const auto whole = [&](bool given, const char* key, long lo, long hi) {
    return given ? static_cast<Int>(wholeIn(member(j, where + ".", key), where + "." + key, lo, hi)) : Int{0};
  };
  line.seat = whole(f.seat, "seat", 0, SeatCount);
  line.artist = whole(f.artist, "artist", 0, ArtistCount);
  line.amount = whole(f.amount, "amount", -32768, 32767);
  // Places count from 1 up to PaidPlaces, so a place of 0 is refused.
  line.place = whole(f.place, "place", 1, PaidPlaces);
  // A verbatim line names a kind only where an older game kept one on offer.
  const bool verbatim = line.form == PanelForm::Verbatim;
  // A verbatim line may have kind 0. Every other form needs a kind from FirstLotKindNumber up to
  // AuctionKindCount.
  line.kind = whole(f.kind, "kind", verbatim ? 0 : FirstLotKindNumber, AuctionKindCount);
  if (f.pair) line.pair = truthIn(member(j, where + ".", "pair"), where + ".pair");
  if (f.verbatim) line.verbatim = textIn(member(j, where + ".", "text"), where + ".text");
  return line;
}

ordered_json confirmJson(const ConfirmCaption& caption)
{
  ordered_json j;
  j["says"] = ConfirmName[static_cast<int>(caption.says)];
  // Only a next-round caption carries a round number.
  if (caption.says == ConfirmSays::NextRound) j["round"] = caption.round;
  return j;
}

ConfirmCaption confirmOf(const ordered_json& j, const std::string& where)
{
  const std::string name = textIn(member(j, where + ".", "says"), where + ".says");
  int says = -1;
  for (int k = 0; k < ConfirmSaysCount; ++k)
    if (ConfirmName[k] == name) says = k;
  if (says < 0) throw Refusal(where + ".says names no caption: " + name);
  ConfirmCaption caption{.says = static_cast<ConfirmSays>(says)};
  if (caption.says == ConfirmSays::NextRound)
    caption.round = static_cast<Int>(wholeIn(member(j, where + ".", "round"), where + ".round", 0, RoundCount));
  return caption;
}

ordered_json bidBoxJson(const BidBoxFacts& box)
{
  ordered_json j;
  // Null stands for a value that is absent, so an empty box and a box whose typing was not kept
  // can be told apart.
  j["amount"] = box.amount ? ordered_json(*box.amount) : ordered_json(nullptr);
  j["typed"] = box.typed ? ordered_json(*box.typed) : ordered_json(nullptr);
  return j;
}

BidBoxFacts bidBoxOf(const ordered_json& j, const std::string& where)
{
  BidBoxFacts box;
  const ordered_json& amount = member(j, where + ".", "amount");
  // The amount is capped at LargestBoxAmount, the most the box's digits can read as.
  box.amount = amount.is_null() ? std::nullopt : std::optional(wholeIn(amount, where + ".amount", 0, LargestBoxAmount));
  const ordered_json& typed = member(j, where + ".", "typed");
  if (!typed.is_null()) {
    box.typed = textIn(typed, where + ".typed");
    if (box.typed->find_first_not_of("0123456789") != std::string::npos)
      throw Refusal(where + ".typed holds more than digits: " + *box.typed);
    // When typed text is kept, it must be digits only, and the amount must equal what readNumber
    // makes of it, so the two can never disagree. With typed left null, the amount is not checked
    // against anything.
    if (box.amount != readNumber(*box.typed)) throw Refusal(where + ".amount is not the number typed");
  }
  return box;
}

SeatRoundLedger ledgerOf(const ordered_json& j, const std::string& where)
{
  if (!j.is_array()) throw Refusal(where + " is not a list");
  SeatRoundLedger out;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string at = where + "[" + std::to_string(i) + "]";
    const std::string name = textIn(member(j[i], at + ".", "line"), at + ".line");
    LedgerEntry e;
    int kind = 0;
    for (int k = 1; k <= LedgerLineCount; ++k)
      if (LineName[k] == name) kind = k;
    // Kind stays 0, the blank slot, when the name matches no ledger line.
    if (kind == 0) throw Refusal(at + ".line names no entry: " + name);
    e.line = static_cast<LedgerLine>(kind);
    const bool sale = e.line == LedgerLine::SoldTo || e.line == LedgerLine::BoughtFrom;
    if (e.line != LedgerLine::RoundTotal)
      e.artist = static_cast<Int>(wholeIn(member(j[i], at + ".", "artist"), at + ".artist", 1, ArtistCount));
    if (sale) {
      e.pair = truthIn(member(j[i], at + ".", "pair"), at + ".pair");
      e.other = static_cast<Int>(wholeIn(member(j[i], at + ".", "other"), at + ".other", 0, SeatCount));
    }
    if (e.line != LedgerLine::KeptLoneDouble)
      e.amount = static_cast<Int>(wholeIn(member(j[i], at + ".", "amount"), at + ".amount", -32768, 32767));
    out.push_back(e);
  }
  return out;
}

HistoryFacts historyOf(const ordered_json& j, const std::string& where)
{
  HistoryFacts h;
  h.started = truthIn(member(j, where + ".", "started"), where + ".started");
  h.startDate = textIn(member(j, where + ".", "startDate"), where + ".startDate");
  h.startTime = textIn(member(j, where + ".", "startTime"), where + ".startTime");
  h.roundsWritten = truthIn(member(j, where + ".", "roundsWritten"), where + ".roundsWritten");
  const ordered_json& rounds = member(j, where + ".", "rounds");
  // The expected sizes come from HistoryFacts' own fixed arrays, not from the JSON.
  if (!rounds.is_array() || rounds.size() != h.rounds.size()) throw Refusal(where + ".rounds is not 5 lists");
  for (std::size_t s = 0; s < h.rounds.size(); ++s) {
    if (!rounds[s].is_array() || rounds[s].size() != h.rounds[s].size()) throw Refusal(where + ".rounds is not 5 by 5");
    for (std::size_t r = 0; r < h.rounds[s].size(); ++r)
      h.rounds[s][r] = ledgerOf(rounds[s][r], where + ".rounds[" + std::to_string(s) + "][" + std::to_string(r) + "]");
  }
  h.closed = truthIn(member(j, where + ".", "closed"), where + ".closed");
  const ordered_json& winners = member(j, where + ".", "winners");
  if (!winners.is_array() || winners.size() != h.winners.size()) throw Refusal(where + ".winners is not 5 truths");
  for (std::size_t s = 0; s < h.winners.size(); ++s)
    h.winners[s] = truthIn(winners[s], where + ".winners[" + std::to_string(s) + "]");
  return h;
}

// Every line, the last one included, must end with LineBreak. Empty prose gives an empty ledger,
// and one line in no known form refuses the whole ledger.
SeatRoundLedger ledgerOfProse(const std::string& prose, const std::string& where)
{
  SeatRoundLedger out;
  std::string_view rest(prose);
  while (!rest.empty()) {
    const auto end = rest.find(LineBreak);
    if (end == std::string_view::npos) throw Refusal(where + " does not end its last line");
    const std::string_view line = rest.substr(0, end);
    const auto entry = entryOfProse(line);
    if (!entry) throw Refusal(where + " holds a line no game writes: " + std::string(line));
    out.push_back(*entry);
    rest.remove_prefix(end + LineBreak.size());
  }
  return out;
}

HistoryFacts historyOfProse(const std::string& prose, const std::string& where)
{
  HistoryFacts h;
  // Empty prose means no history was written, and the default facts are kept.
  if (prose.empty()) return h;
  constexpr std::string_view Opening = "Canvora\r\nGame started on ";
  if (!prose.starts_with(Opening)) throw Refusal(where + " does not begin as a history");
  const std::size_t lineEnd = prose.find(LineBreak, Opening.size());
  // If no line break is found, substr only takes the rest of the prose; the check below then
  // refuses it.
  const std::string when = prose.substr(Opening.size(), lineEnd - Opening.size());
  // The last " at " separates the date from the time.
  const std::size_t at = when.rfind(" at ");
  if (lineEnd == std::string::npos || at == std::string::npos)
    throw Refusal(where + " does not say when the game began");
  h.started = true;
  h.startDate = when.substr(0, at);
  h.startTime = when.substr(at + 4);
  // Whether the rounds were written and whether the game closed come only from finding their
  // markers anywhere in the prose. Nothing else in it is read.
  h.roundsWritten = prose.find("\r\nRound 1\r\n") != std::string::npos;
  h.closed = prose.find("*** ") != std::string::npos;
  return h;
}

ConfirmCaption confirmOfWords(const std::string& words, const std::string& where)
{
  if (words == "Confirm Bid") return {.says = ConfirmSays::ConfirmBid};
  if (words == "Confirm Price") return {.says = ConfirmSays::ConfirmPrice};
  if (words == "OK") return {.says = ConfirmSays::Ok};
  // Which of the two the history's caption says is whether the history shows.
  if (words == "Show History" || words == "Hide History") return {.says = ConfirmSays::History};
  // "Round 3" gives a next-round caption for round 3, provided that round lies in 0..RoundCount.
  if (const auto round = numberAfter(words, "Round "); round && *round >= 0 && *round <= RoundCount)
    return {.says = ConfirmSays::NextRound, .round = static_cast<Int>(*round)};
  throw Refusal(where + " is no caption this game writes: " + words);
}

// Empty text gives no amount. Digits that std::to_string writes back unchanged ("12") keep only
// the amount. Digits it would not reproduce, such as "012" with a leading zero, also keep the text
// as typed.
BidBoxFacts bidBoxOfText(const std::string& text, const std::string& where)
{
  if (text.find_first_not_of("0123456789") != std::string::npos)
    throw Refusal(where + " holds more than digits: " + text);
  if (text.empty()) return {.amount = std::nullopt, .typed = std::nullopt};
  const long amount = readNumber(text);
  if (text == std::to_string(amount)) return {.amount = amount, .typed = std::nullopt};
  return {.amount = amount, .typed = text};
}

}  // namespace canvora
