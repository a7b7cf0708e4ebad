#include "rules/History.h"

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/NumberForms.h"

namespace canvora {
namespace {
constexpr std::array<std::string_view, 5> HistoryName = {"the Bank", SeatName[1], SeatName[2], SeatName[3],
                                                         SeatName[4]};

void addHistoryLine(Game& g, const std::string& line) { g.table.history += line + LineBreak; }
}  // namespace

void addRoundLogLine(Game& g, int seat, const std::string& line) { g.RoundLog[seat][g.Round] += line + LineBreak; }

void UpdateHistory(Game& g, int Buyer, int Seller, int Price, const std::string& ArtTag)
{
  if (Seller != Buyer)
    addRoundLogLine(g, Seller, ArtTag + " sold to " + std::string(HistoryName[Buyer]) + " for" + displayForm(Price));
  if (Buyer != 0)
    addRoundLogLine(g, Buyer,
                    ArtTag + " bought from " + std::string(HistoryName[Seller]) + " for" + displayForm(Price));
}

void startHistory(Game& g)
{
  g.table.history.clear();
  addHistoryLine(g, "Canvora");
  addHistoryLine(g, "Game started on " + g.clock->shortDate() + " at " + g.clock->shortTime());
  addHistoryLine(g, "");
  addHistoryLine(g, HistoryRule);
}

void writeRoundLogsToHistory(Game& g)
{
  for (int round = 1; round <= RoundCount; ++round) {
    addHistoryLine(g, "Round" + displayForm(round));
    addHistoryLine(g, HistoryRule);
    for (int seat = 1; seat <= SeatCount; ++seat)
      g.table.history += std::string(SeatName[seat]) + ":" + LineBreak + g.RoundLog[seat][round] + LineBreak;
    if (round < RoundCount) addHistoryLine(g, HistoryRule);
  }
}

void closeHistory(Game& g, const std::string& winnerText) { g.table.history += "*** " + winnerText + " ***"; }

void toggleHistory(Game& g)
{
  TableFacts& t = g.table;
  t.historyShown = historyHidden(g);
  t.confirmCaption = t.historyShown ? Caption::HideHistory : Caption::ShowHistory;
}

}  // namespace canvora
