/*
 * Turns a game into one ordered JSON object for the driver's dump. tableJson and recordJson walk
 * their fields through visitTableFacts and visitRecordFields and hand each field to addCell.
 * addCell writes fields kept as facts twice, the words under the field's name and the facts under
 * that name plus a suffix, and sends every other field through the cell overloads. stateJson puts
 * the record, controls, focus, messages and launched commands together, and dumpLine prints the
 * result on one line.
 */
#include "Dump.h"

#include "Reals.h"
#include "model/LedgerWords.h"
#include "model/PanelWords.h"
#include "model/RecordFields.h"
#include "model/StatusWords.h"
#include "rules/FactsJson.h"

namespace canvora::cli {

// Declared ahead because cell(const TableFacts&) below calls it, while tableJson itself reaches
// cell again through addCell.
nlohmann::ordered_json tableJson(const TableFacts& t);

namespace {

using nlohmann::ordered_json;

ordered_json cell(Int v) { return v; }
ordered_json cell(long v) { return v; }
ordered_json cell(bool v) { return v; }
ordered_json cell(float v) { return jsonReal(v); }
ordered_json cell(const std::string& v) { return v; }
// Enums go out as their integer values, not as names.
ordered_json cell(StatusEnding v) { return static_cast<int>(v); }
ordered_json cell(BidStanding v) { return static_cast<int>(v); }
ordered_json cell(const TableFacts& t) { return tableJson(t); }

// Arrays recurse element by element, so an array of arrays comes out as nested JSON arrays of the
// same shape.
template <class T, std::size_t N>
ordered_json cell(const std::array<T, N>& a)
{
  ordered_json out = ordered_json::array();
  for (const T& v : a) out.push_back(cell(v));
  return out;
}

}  // namespace

// A field kept as facts shows as the words the player reads, its facts beside it.
template <class Field>
void addCell(ordered_json& j, const FieldInfo& f, const Field& field)
{
  const std::string name(f.name);
  // The ledgers are indexed [seat][round] and become two arrays of the same shape. For 2 seats of
  // 3 rounds each, `name` holds [[w,w,w],[w,w,w]] and `nameEntries` holds the matching entries.
  // ledgerText receives the 0-based loop index as the round.
  if constexpr (std::is_same_v<Field, RoundLedgers>) {
    ordered_json words = ordered_json::array(), entries = ordered_json::array();
    for (int seat = 0; seat < static_cast<int>(field.size()); ++seat) {
      ordered_json seatWords = ordered_json::array(), seatEntries = ordered_json::array();
      for (int round = 0; round < static_cast<int>(field[seat].size()); ++round) {
        seatWords.push_back(ledgerText(field[seat][round], round));
        seatEntries.push_back(ledgerJson(field[seat][round]));
      }
      words.push_back(std::move(seatWords));
      entries.push_back(std::move(seatEntries));
    }
    j[name] = std::move(words);
    j[name + "Entries"] = std::move(entries);
  } else if constexpr (std::is_same_v<Field, Phrases>) {
    j[name] = statusWords(field);
    j[name + "Phrases"] = phrasesJson(field);
  } else if constexpr (std::is_same_v<Field, HistoryFacts>) {
    j[name] = historyText(field);
    j[name + "Facts"] = historyJson(field);
  } else if constexpr (std::is_same_v<Field, PanelLine>) {
    j[name] = panelLineWords(field);
    j[name + "Facts"] = panelLineJson(field);
  } else if constexpr (std::is_same_v<Field, BidBoxFacts>) {
    j[name] = bidBoxWords(field);
    j[name + "Facts"] = bidBoxJson(field);
  } else {
    j[name] = cell(field);
  }
}

ordered_json tableJson(const TableFacts& t)
{
  ordered_json j;
  visitTableFacts(t, [&](const FieldInfo& f, const auto& field) {
    using Field = std::decay_t<decltype(field)>;
    // The kind on offer, which the kind line names, where the dump has always shown it.
    if (f.name == "lotArtistLine") j["kindOnOffer"] = kindOnOffer(t);
    // Handled here and not in addCell because its words depend on historyShown, another field of
    // the same table.
    if constexpr (std::is_same_v<Field, ConfirmCaption>) {
      // Its words say what Confirm does to the history as it shows.
      j[std::string(f.name)] = confirmWords(field, t.historyShown);
      j[std::string(f.name) + "Facts"] = confirmJson(field);
    } else {
      addCell(j, f, field);
    }
  });
  return j;
}

ordered_json recordJson(const GameRecord& r)
{
  ordered_json j;
  // A TableFacts field inside the record reaches tableJson through cell.
  visitRecordFields(r, [&](const FieldInfo& f, const auto& field) { addCell(j, f, field); });
  return j;
}

ordered_json controlsJson(const Board& board)
{
  ordered_json out = ordered_json::object();
  forEachControl(board, [&](const std::string& name, const Control& c) {
    ordered_json j;
    j["caption"] = c.caption;
    j["enabled"] = c.enabled;
    j["visible"] = c.visible;
    j["left"] = c.left;
    j["top"] = c.top;
    j["width"] = c.width;
    j["height"] = c.height;
    j["color"] = c.color;
    j["tooltip"] = c.tooltip;
    j["picture"] = c.picture;
    // The shortcut key appears only when there is one, so most controls lack it.
    if (!c.shortcut.empty()) j["shortcut"] = c.shortcut;
    out[name] = std::move(j);
  });
  return out;
}

ordered_json messagesJson(const std::vector<ShownMessage>& shown)
{
  ordered_json out = ordered_json::array();
  for (const ShownMessage& m : shown) {
    ordered_json j;
    j["text"] = m.text;
    j["buttons"] = m.yesNo ? "YesNo" : "OK";
    // An empty optional means no answer was given and becomes null; otherwise the answer is "yes"
    // or "no".
    j["answer"] = m.answer ? ordered_json(*m.answer ? "yes" : "no") : ordered_json(nullptr);
    out.push_back(std::move(j));
  }
  return out;
}

ordered_json stateJson(const Game& g, const std::vector<ShownMessage>& shown,
                       const std::vector<std::vector<std::string>>& launched)
{
  ordered_json j;
  // The Game is passed where a GameRecord is expected.
  j["record"] = recordJson(g);
  j["controls"] = controlsJson(g.board);
  j["focus"] = g.board.focus;
  j["messages"] = messagesJson(shown);
  j["launched"] = launched;
  return j;
}

std::string dumpLine(const ordered_json& state)
{
  // An indent of -1 puts everything on one line.
  return state.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace canvora::cli
