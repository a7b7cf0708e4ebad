#include "Dump.h"

#include "Reals.h"

namespace canvora::cli {
namespace {

using nlohmann::ordered_json;

ordered_json cell(Int v) { return v; }
ordered_json cell(float v) { return jsonReal(v); }
ordered_json cell(const std::string& v) { return v; }

template <class T, std::size_t N>
ordered_json table(const std::array<T, N>& a)
{
  ordered_json out = ordered_json::array();
  for (const T& v : a) out.push_back(cell(v));
  return out;
}

template <class T, std::size_t N, std::size_t M>
ordered_json table(const std::array<std::array<T, M>, N>& a)
{
  ordered_json out = ordered_json::array();
  for (const auto& row : a) out.push_back(table(row));
  return out;
}

}  // namespace

ordered_json tableJson(const TableFacts& t)
{
  ordered_json j;
  j["status"] = t.status;
  j["statusEnding"] = static_cast<int>(t.statusEnding);
  j["history"] = t.history;
  j["historyShown"] = t.historyShown;
  j["bidBox"] = t.bidBox;
  j["standing"] = static_cast<int>(t.standing);
  j["kindOnOffer"] = t.kindOnOffer;
  j["lotArtistLine"] = t.lotArtistLine;
  j["lotKindLine"] = t.lotKindLine;
  j["lotSellerLine"] = t.lotSellerLine;
  j["lotHighLine"] = t.lotHighLine;
  j["lotFaceCard"] = t.lotFaceCard;
  j["lotFaceShown"] = t.lotFaceShown;
  j["bidBoxOpen"] = t.bidBoxOpen;
  j["stepButtonsOpen"] = t.stepButtonsOpen;
  j["bidOpen"] = t.bidOpen;
  j["passOpen"] = t.passOpen;
  j["confirmOpen"] = t.confirmOpen;
  j["confirmCaption"] = t.confirmCaption;
  j["noSecondCardShown"] = t.noSecondCardShown;
  j["cancelDoubleShown"] = t.cancelDoubleShown;
  j["cancelDoubleSlot"] = t.cancelDoubleSlot;
  j["seatsDrawn"] = t.seatsDrawn;
  j["handCountShown"] = t.handCountShown;
  j["boughtShown"] = t.boughtShown;
  j["handSlotCard"] = t.handSlotCard;
  j["handSlotShown"] = t.handSlotShown;
  j["moneyShown"] = t.moneyShown;
  j["moneyBesideName"] = t.moneyBesideName;
  j["sellerMarked"] = t.sellerMarked;
  j["valueShown"] = t.valueShown;
  j["focus"] = t.focus;
  return j;
}

ordered_json recordJson(const GameRecord& r)
{
  ordered_json j;
  j["CardLoc"] = table(r.CardLoc);
  j["GameState"] = r.GameState;
  j["Round"] = r.Round;
  j["CurSeller"] = r.CurSeller;
  j["AucCard"] = r.AucCard;
  j["SecondCard"] = r.SecondCard;
  j["Money"] = table(r.Money);
  j["ArtValue"] = table(r.ArtValue);
  j["RoundLog"] = table(r.RoundLog);
  j["HandEval"] = table(r.HandEval);
  j["Bids"] = table(r.Bids);
  j["HighBidder"] = r.HighBidder;
  j["HumanBid"] = r.HumanBid;
  j["MinBid"] = r.MinBid;
  j["MaxBid"] = r.MaxBid;
  j["Neuron"] = table(r.Neuron);
  j["PlayParamA"] = table(r.PlayParamA);
  j["PlayParamB"] = table(r.PlayParamB);
  j["ParamSet"] = table(r.ParamSet);
  j["ParamRow"] = table(r.ParamRow);
  j["EstValue"] = r.EstValue;
  j["bankNet"] = r.bankNet;
  j["table"] = tableJson(r.table);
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
