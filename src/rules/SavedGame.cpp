#include "rules/SavedGame.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "ai/BuiltInWeightSets.h"
#include "model/Captions.h"
#include "model/Consistency.h"
#include "model/RecordFields.h"
#include "model/RuleNumbers.h"
#include "rules/DrawBoard.h"
#include "rules/FactsJson.h"
#include "rules/JsonReading.h"
#include "rules/LotOnOffer.h"

namespace canvora {
namespace {

using nlohmann::ordered_json;
constexpr std::string_view Kind = "canvora saved game";

// ---- Writing

// The shortest text that reads back as the same float, where it does.
ordered_json realCell(float v)
{
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, v).ptr;
  const double shortest = std::strtod(std::string(text, end).c_str(), nullptr);
  return static_cast<float>(shortest) == v ? shortest : static_cast<double>(v);
}

ordered_json cellOf(Int v) { return v; }
ordered_json cellOf(long v) { return v; }
ordered_json cellOf(bool v) { return v; }
ordered_json cellOf(float v) { return realCell(v); }
ordered_json cellOf(const std::string& v) { return v; }
ordered_json cellOf(StatusEnding v) { return static_cast<int>(v); }
ordered_json cellOf(BidStanding v) { return static_cast<int>(v); }
ordered_json cellOf(const TableFacts& t);
ordered_json cellOf(const HistoryFacts& h) { return historyJson(h); }
ordered_json cellOf(const SeatRoundLedger& ledger) { return ledgerJson(ledger); }
ordered_json cellOf(const Phrases& phrases) { return phrasesJson(phrases); }
ordered_json cellOf(const PanelLine& line) { return panelLineJson(line); }
ordered_json cellOf(const ConfirmCaption& caption) { return confirmJson(caption); }
ordered_json cellOf(const BidBoxFacts& box) { return bidBoxJson(box); }

template <class Element, std::size_t Size>
ordered_json cellOf(const std::array<Element, Size>& a)
{
  ordered_json out = ordered_json::array();
  for (const Element& v : a) out.push_back(cellOf(v));
  return out;
}

ordered_json cellOf(const TableFacts& t)
{
  ordered_json j;
  visitTableFacts(t, [&](const FieldInfo& f, const auto& field) { j[std::string(f.name)] = cellOf(field); });
  return j;
}

std::string hex16(std::uint64_t v)
{
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
  return text;
}

// ---- Reading

// A value from the file as a refusal shows it: written as JSON, so that a line break in it
// stays "\n" and the refusal one line; cut short, so that a long value does not bury the rest.
std::string shown(const ordered_json& value)
{
  constexpr std::size_t Longest = 60;
  std::string text = value.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
  if (text.size() <= Longest) return text;
  std::size_t cut = Longest - 3;
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return text.substr(0, cut) + "...";
}

struct FieldReader {
  const ordered_json& j;
  std::string where;
  const FieldInfo& info;
  long format = SavedGameFormat;

  void operator()(Int& v) const { v = static_cast<Int>(wholeIn(j, where, info.lo, info.hi)); }
  void operator()(long& v) const { v = wholeIn(j, where, info.lo, info.hi); }
  void operator()(StatusEnding& v) const { v = static_cast<StatusEnding>(wholeIn(j, where, info.lo, info.hi)); }
  void operator()(BidStanding& v) const { v = static_cast<BidStanding>(wholeIn(j, where, info.lo, info.hi)); }
  void operator()(bool& v) const { v = truthIn(j, where); }
  void operator()(float& v) const
  {
    if (!j.is_number()) throw Refusal(where + " is not a number");
    const double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max())
      throw Refusal(where + " is out of range");
    v = static_cast<float>(d);
  }
  void operator()(std::string& v) const { v = textIn(j, where); }
  void operator()(TableFacts& t) const;
  // Before format 5 a seat's account and the history were kept as their English words.
  void operator()(SeatRoundLedger& ledger) const
  {
    ledger = format >= 5 ? ledgerOf(j, where) : ledgerOfProse(textOf(), where);
  }
  void operator()(HistoryFacts& h) const { h = format >= 5 ? historyOf(j, where) : historyOfProse(textOf(), where); }
  // Before format 5 the status line was kept as its words, which stand until play writes it.
  void operator()(Phrases& phrases) const
  {
    if (format >= 5) {
      phrases = phrasesOf(j, where);
      return;
    }
    phrases.clear();
    if (const std::string words = textOf(); !words.empty())
      phrases.push_back({.kind = PhraseKind::Verbatim, .verbatim = words});
  }
  // Before format 6 the panel's lines were kept as their words, which stand until play
  // writes them, and the Confirm caption and the bid box as theirs, read back into facts.
  void operator()(PanelLine& line) const
  {
    line = format >= 6 ? panelLineOf(j, where) : PanelLine{.form = PanelForm::Verbatim, .verbatim = textOf()};
  }
  void operator()(ConfirmCaption& caption) const
  {
    caption = format >= 6 ? confirmOf(j, where) : confirmOfWords(textOf(), where);
  }
  void operator()(BidBoxFacts& box) const { box = format >= 6 ? bidBoxOf(j, where) : bidBoxOfText(textOf(), where); }
  std::string textOf() const { return textIn(j, where); }

  template <class Element, std::size_t Size>
  void operator()(std::array<Element, Size>& a) const
  {
    if (!j.is_array()) throw Refusal(where + " is not a list");
    if (j.size() != Size)
      throw Refusal(where + " holds " + std::to_string(j.size()) + " entries, not " + std::to_string(Size));
    for (std::size_t i = 0; i < Size; ++i) FieldReader{j[i], where + "[" + std::to_string(i) + "]", info, format}(a[i]);
  }
};

template <class Fields>
void readObject(const ordered_json& j, const std::string& where, long format, Fields&& visitFields)
{
  if (!j.is_object()) throw Refusal(where + " is not an object");
  visitFields([&](const FieldInfo& f, auto& field) {
    if (f.namedByHash || f.keptSince > format) return;
    const std::string name(f.name);
    FieldReader{member(j, where + ".", name), where + "." + name, f, format}(field);
  });
}

void FieldReader::operator()(TableFacts& t) const
{
  readObject(j, where, format, [&](auto&& visit) { visitTableFacts(t, visit); });
  // Before format 6 the kind on offer was kept apart from the kind line's words.
  if (format < 6)
    t.panel.kind.kind =
        static_cast<Int>(wholeIn(member(j, where + ".", "kindOnOffer"), where + ".kindOnOffer", 0, AuctionKindCount));
  // The names of the controls never change: one board to look them up in serves every load.
  static Board names = initialBoard();
  if (!t.focus.empty() && !findControl(names, t.focus))
    throw Refusal(where + ".focus names no control: " + shown(ordered_json(t.focus)));
}

std::uint64_t randomState(const ordered_json& j)
{
  if (!j.is_string() || j.get_ref<const std::string&>().size() != 16) throw Refusal("random is not 16 hex digits");
  const std::string& text = j.get_ref<const std::string&>();
  std::uint64_t v = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v, 16);
  if (error != std::errc() || end != text.data() + text.size()) throw Refusal("random is not 16 hex digits");
  return v;
}

std::vector<Purchase> purchasesOf(const ordered_json& j)
{
  if (!j.is_array()) throw Refusal("purchases is not a list");
  std::vector<Purchase> out;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string where = "purchases[" + std::to_string(i) + "]";
    const ordered_json& p = j[i];
    if (!p.is_object()) throw Refusal(where + " is not an object");
    auto whole = [&](std::string_view name, long lo, long hi) {
      return static_cast<int>(wholeIn(member(p, where + ".", name), where + "." + std::string(name), lo, hi));
    };
    out.push_back({whole("round", 1, RoundCount), whole("buyer", 1, SeatCount), whole("seller", 1, SeatCount),
                   whole("artist", 1, ArtistCount), whole("paintings", 1, 2), whole("price", 0, 32767)});
  }
  return out;
}

// An entry as an object of its event's name and the numbers that event gives.
ordered_json logEntryJson(const LogEntry& e)
{
  const LogEventInfo& info = infoOf(e.event);
  ordered_json j;
  j["event"] = info.name;
  j["round"] = e.round;
  const LogFields& f = info.fields;
  if (f.seat) j["seat"] = e.seat;
  if (f.artist) j["artist"] = e.artist;
  if (f.kind) j["kind"] = e.kind;
  if (f.paintings) j["paintings"] = e.paintings;
  if (f.amount) j["amount"] = e.amount;
  if (f.seller) j["seller"] = e.seller;
  if (f.place) j["place"] = e.place;
  if (f.total) j["total"] = e.total;
  if (f.cause) j["cause"] = e.cause;
  return j;
}

LogEvent logEventNamed(const ordered_json& j, const std::string& where)
{
  if (j.is_string())
    for (int e = 1; e <= LogEventCount; ++e)
      if (LogEvents[e].name == j.get_ref<const std::string&>()) return static_cast<LogEvent>(e);
  throw Refusal(where + " names no event: " + shown(j));
}

AuctionLog auctionLogOf(const ordered_json& j, long format)
{
  if (!j.is_array()) throw Refusal("auctionLog is not a list");
  AuctionLog out;
  for (std::size_t i = 0; i < j.size(); ++i) {
    const std::string where = "auctionLog[" + std::to_string(i) + "]";
    const ordered_json& o = j[i];
    if (!o.is_object()) throw Refusal(where + " is not an object");
    LogEntry e;
    e.event = logEventNamed(member(o, where + ".", "event"), where + ".event");
    LogFields f = infoOf(e.event).fields;
    if (e.event == LogEvent::RoundEnds && format < 4) f = {};  // the cause came with format 4
    auto whole = [&](bool given, std::string_view name, long lo, long hi) {
      if (!given) return 0;
      return static_cast<int>(wholeIn(member(o, where + ".", name), where + "." + std::string(name), lo, hi));
    };
    // The round and the acting seat as the record may hold them (Round, CurSeller), so that
    // a game loaded from any sound save saves a log that loads again.
    e.round = whole(true, "round", 0, RoundCount);
    e.cause = whole(f.cause, "cause", 0, RoundEndCauseCount);
    if (e.event == LogEvent::RoundEnds) {
      // A round's end names the seat and artist that ended it, and only for a cause that has them.
      const int named = causeNamesSeat(static_cast<RoundEndCause>(e.cause)) ? 1 : 0;
      e.seat = whole(f.seat, "seat", named, named * SeatCount);
      e.artist = whole(f.artist, "artist", named, named * ArtistCount);
    } else {
      e.seat = whole(f.seat, "seat", 0, SeatCount);
      e.artist = whole(f.artist, "artist", 1, ArtistCount);
    }
    e.kind = whole(f.kind, "kind", FirstLotKindNumber, AuctionKindCount);
    e.paintings =
        whole(f.paintings, "paintings", e.event == LogEvent::Paid ? 0 : 1, e.event == LogEvent::Paid ? CardCount : 2);
    e.amount = whole(f.amount, "amount", 0, 32767);
    e.seller = whole(f.seller, "seller", 1, SeatCount);
    e.place = whole(f.place, "place", 1, PaidPlaces);
    e.total = whole(f.total, "total", 0, 32767);
    out.push_back(e);
  }
  return out;
}

// What a kept game replaces, held so that a refusal found late can put it back.
struct Replaced {
  GameRecord record;
  std::vector<Purchase> purchases;
  std::array<bool, SeatCount + 1> winners;
  std::string gameId;
  std::string opponents;
  AuctionLog auctionLog;
};

}  // namespace

GameSnapshot snapshotOf(const Game& g)
{
  const std::optional<std::uint64_t> state = g.random->state();
  if (!state) throw std::logic_error("a game with scripted random numbers cannot be kept");
  return {g, g.purchases, g.winners, g.gameId, g.opponents, g.auctionLog, *state};
}

std::string savedGameText(const Game& g) { return savedGameText(snapshotOf(g)); }

std::string savedGameText(const GameSnapshot& g)
{
  const std::optional<std::uint64_t> state = g.random;
  const std::string weights = weightsHash(g.record);
  ordered_json j;
  j["kind"] = Kind;
  j["format"] = SavedGameFormat;
  if (const auto set = weightSetWithHash(weights)) j["weightSet"] = weightSetName(*set);
  j["weights"] = weights;
  j["playParams"] = playParamsHash(g.record);
  j["random"] = hex16(*state);
  ordered_json record;
  visitRecordFields(g.record, [&](const FieldInfo& f, const auto& field) {
    if (!f.namedByHash) record[std::string(f.name)] = cellOf(field);
  });
  j["record"] = std::move(record);
  ordered_json purchases = ordered_json::array();
  for (const Purchase& p : g.purchases)
    purchases.push_back({{"round", p.round},
                         {"buyer", p.buyer},
                         {"seller", p.seller},
                         {"artist", p.artist},
                         {"paintings", p.paintings},
                         {"price", p.price}});
  j["purchases"] = std::move(purchases);
  j["winners"] = g.winners;
  j["gameId"] = g.gameId;
  j["opponents"] = g.opponents;
  ordered_json log = ordered_json::array();
  for (const LogEntry& e : g.auctionLog) log.push_back(logEntryJson(e));
  j["auctionLog"] = std::move(log);
  return j.dump() + "\n";
}

std::string loadSavedGame(Game& g, std::string_view text)
{
  ordered_json j;
  try {
    j = ordered_json::parse(text);
  } catch (const ordered_json::exception& e) {
    // A syntax error, or a number too long for any type (which the parser reports apart).
    const std::string what = e.what();
    if (what.find("unexpected end of input") != std::string::npos) return "not a whole saved game: the text ends early";
    return "not a saved game: not JSON (" + what.substr(what.find(']') + 2) + ")";
  }
  auto replaced = std::make_unique<Replaced>(Replaced{g, g.purchases, g.winners, g.gameId, g.opponents, g.auctionLog});
  try {
    if (!j.is_object() || !j.contains("kind") || j["kind"] != Kind) throw Refusal("not a Canvora saved game");
    const long format = wholeIn(member(j, "", "format"), "format", 1, std::numeric_limits<long>::max());
    if (format > SavedGameFormat)
      throw Refusal("saved in format " + std::to_string(format) + ", newer than this game reads (" +
                    std::to_string(SavedGameFormat) + ")");
    const ordered_json& weights = member(j, "", "weights");
    const auto set = weights.is_string() ? weightSetWithHash(weights.get<std::string>()) : std::nullopt;
    if (!set) throw Refusal("the weight tables " + shown(weights) + " are none this game has");
    const ordered_json& playParams = member(j, "", "playParams");
    if (!playParams.is_string() || !shippedPlayParamsHash(playParams.get<std::string>()))
      throw Refusal("the play parameters " + shown(playParams) + " are none this game has");
    const std::uint64_t state = randomState(member(j, "", "random"));
    readObject(member(j, "", "record"), "record", format,
               [&](auto&& visit) { visitRecordFields(static_cast<GameRecord&>(g), visit); });
    // Before format 7 the last network output was only the output cell.
    if (format < 7) g.lastNetworkOutput = g.networkCells[OutputCell];
    g.purchases = purchasesOf(member(j, "", "purchases"));
    FieldReader{member(j, "", "winners"), "winners", FieldInfo{"winners"}}(g.winners);
    g.gameId.clear();
    if (format >= 2) FieldReader{member(j, "", "gameId"), "gameId", FieldInfo{"gameId"}}(g.gameId);
    g.opponents.clear();
    if (format >= 8) {
      FieldReader{member(j, "", "opponents"), "opponents", FieldInfo{"opponents"}}(g.opponents);
      if (!g.opponents.empty() && !opponentsNamed(g.opponents, *set))
        throw Refusal("the opponents \"" + g.opponents + "\" are none that play with these weight tables");
    }
    g.auctionLog = format >= 3 ? auctionLogOf(member(j, "", "auctionLog"), format) : AuctionLog{};
    if (format < 5) {
      // The history's rounds and winners were copies of the accounts and the winners.
      HistoryFacts& h = g.table.history;
      if (h.roundsWritten) h.rounds = g.RoundLog;
      if (h.closed) h.winners = g.winners;
    }
    if (const std::string fault = consistencyFault(g); !fault.empty()) throw Refusal("not a sound game: " + fault);
    // A game kept while the panel still showed "High: ?" over a fixed price shows the price.
    if (format < 6 && fixedPriceToDoris(g)) g.table.panel.high = priceLine(g.MaxBid);
    if (weightsHash(g) != weights.get<std::string>()) loadWeightSet(g, g.network, *set);
    g.random->seed(state);
  } catch (const std::exception& e) {
    // A Refusal, or anything the JSON library throws at a shape no check above foresaw.
    static_cast<GameRecord&>(g) = replaced->record;
    g.purchases = std::move(replaced->purchases);
    g.winners = replaced->winners;
    g.gameId = std::move(replaced->gameId);
    g.opponents = std::move(replaced->opponents);
    g.auctionLog = std::move(replaced->auctionLog);
    return e.what();
  }
  redrawBoard(g);
  return {};
}

}  // namespace canvora
