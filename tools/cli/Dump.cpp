#include "Dump.h"

#include "Reals.h"
#include "model/RecordFields.h"

namespace canvora::cli {

nlohmann::ordered_json tableJson(const TableFacts& t);

namespace {

using nlohmann::ordered_json;

ordered_json cell(Int v) { return v; }
ordered_json cell(long v) { return v; }
ordered_json cell(bool v) { return v; }
ordered_json cell(float v) { return jsonReal(v); }
ordered_json cell(const std::string& v) { return v; }
ordered_json cell(StatusEnding v) { return static_cast<int>(v); }
ordered_json cell(BidStanding v) { return static_cast<int>(v); }
ordered_json cell(const TableFacts& t) { return tableJson(t); }

template <class T, std::size_t N>
ordered_json cell(const std::array<T, N>& a)
{
  ordered_json out = ordered_json::array();
  for (const T& v : a) out.push_back(cell(v));
  return out;
}

}  // namespace

ordered_json tableJson(const TableFacts& t)
{
  ordered_json j;
  visitTableFacts(t, [&](const FieldInfo& f, const auto& field) { j[std::string(f.name)] = cell(field); });
  return j;
}

ordered_json recordJson(const GameRecord& r)
{
  ordered_json j;
  visitRecordFields(r, [&](const FieldInfo& f, const auto& field) { j[std::string(f.name)] = cell(field); });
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
    j["answer"] = m.answer ? ordered_json(*m.answer ? "yes" : "no") : ordered_json(nullptr);
    out.push_back(std::move(j));
  }
  return out;
}

ordered_json stateJson(const Game& g, const std::vector<ShownMessage>& shown,
                       const std::vector<std::vector<std::string>>& launched)
{
  ordered_json j;
  j["record"] = recordJson(g);
  j["controls"] = controlsJson(g.board);
  j["focus"] = g.board.focus;
  j["messages"] = messagesJson(shown);
  j["launched"] = launched;
  return j;
}

std::string dumpLine(const ordered_json& state)
{
  return state.dump(-1, ' ', false, ordered_json::error_handler_t::replace);
}

}  // namespace canvora::cli
