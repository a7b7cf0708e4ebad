#pragma once
// Every field of the record by the name the dump and a kept game give it, with the range
// each whole number may hold without play reaching past a table. The dump writes them, a
// kept game writes and reads them; listing them once keeps the three in step.

#include <climits>
#include <string_view>

#include "model/AuctionKinds.h"
#include "model/GameRecord.h"

namespace canvora {

struct FieldInfo {
  std::string_view name;
  long lo = -32768, hi = 32767;  // every whole number of the field, each cell of a table
  // The weight and play-parameter tables: a kept game names them by a hash of their
  // contents rather than holding them (rules/SavedGame).
  bool namedByHash = false;
  // The first format of a kept game that holds the field (rules/SavedGame).
  int keptSince = 1;
};

// Calls visit(FieldInfo, field) for the table facts, in the dump's order.
template <class Facts, class Visit>
void visitTableFacts(Facts& t, Visit&& visit)
{
  visit(FieldInfo{"status"}, t.status);
  visit(FieldInfo{"statusEnding", 0, 2}, t.statusEnding);
  visit(FieldInfo{"history"}, t.history);
  visit(FieldInfo{"historyShown"}, t.historyShown);
  visit(FieldInfo{"bidBox"}, t.bidEntry);
  visit(FieldInfo{"standing", 0, 2}, t.standing);
  visit(FieldInfo{"lotArtistLine"}, t.panel.artist);
  visit(FieldInfo{"lotKindLine"}, t.panel.kind);
  visit(FieldInfo{"lotSellerLine"}, t.panel.seller);
  visit(FieldInfo{"lotHighLine"}, t.panel.high);
  visit(FieldInfo{"lotFaceCard", 0, CardCount}, t.lotFaceCard);
  visit(FieldInfo{"lotFaceShown"}, t.lotFaceShown);
  visit(FieldInfo{"bidBoxOpen"}, t.bidBoxOpen);
  visit(FieldInfo{"stepButtonsOpen"}, t.stepButtonsOpen);
  visit(FieldInfo{"bidOpen"}, t.bidOpen);
  visit(FieldInfo{"passOpen"}, t.passOpen);
  visit(FieldInfo{"confirmOpen"}, t.confirmOpen);
  visit(FieldInfo{"confirmCaption"}, t.confirm);
  visit(FieldInfo{"noSecondCardShown"}, t.noSecondCardShown);
  visit(FieldInfo{"cancelDoubleShown"}, t.cancelDoubleShown);
  visit(FieldInfo{"cancelDoubleSlot", 0, HandSlots}, t.cancelDoubleSlot);
  visit(FieldInfo{"seatsDrawn"}, t.seatsDrawn);
  visit(FieldInfo{"handCountShown"}, t.handCountShown);
  visit(FieldInfo{"boughtShown"}, t.boughtShown);
  visit(FieldInfo{"handSlotCard", 0, CardCount}, t.handSlotCard);
  visit(FieldInfo{"handSlotShown"}, t.handSlotShown);
  visit(FieldInfo{"moneyShown"}, t.moneyShown);
  visit(FieldInfo{"moneyBesideName"}, t.moneyBesideName);
  visit(FieldInfo{"sellerMarked"}, t.sellerMarked);
  visit(FieldInfo{"valueShown"}, t.valueShown);
  visit(FieldInfo{"focus"}, t.focus);
}

// Calls visit(FieldInfo, field, ...) with the same field of each record, for every field of
// the record but Weights, in the dump's order; the table facts come last, as one field named
// "table".
template <class Visit, class... Records>
void visitRecordFieldsOf(Visit&& visit, Records&... r)
{
  visit(FieldInfo{"CardLoc", Loc::Deck, Loc::HumanOnBlock}, r.CardLoc...);
  visit(FieldInfo{"GameState", 0, State::GameOver}, r.GameState...);
  visit(FieldInfo{"Round", 0, RoundCount}, r.Round...);
  visit(FieldInfo{"CurSeller", 0, SeatCount}, r.CurSeller...);
  visit(FieldInfo{"AucCard", 0, CardCount}, r.AucCard...);
  visit(FieldInfo{"SecondCard", 0, CardCount}, r.SecondCard...);
  visit(FieldInfo{"Money"}, r.Money...);
  visit(FieldInfo{"ArtValue"}, r.ArtValue...);
  visit(FieldInfo{"RoundLog"}, r.RoundLog...);
  visit(FieldInfo{"HandEval"}, r.handScores...);
  visit(FieldInfo{"Bids"}, r.Bids...);
  visit(FieldInfo{"HighBidder", 0, SeatCount}, r.HighBidder...);
  visit(FieldInfo{"HumanBid"}, r.amountKeptOnPass...);
  visit(FieldInfo{"MinBid"}, r.MinBid...);
  visit(FieldInfo{"MaxBid"}, r.MaxBid...);
  visit(FieldInfo{"Neuron"}, r.networkCells...);
  visit(FieldInfo{.name = "lastNetworkOutput", .keptSince = 7}, r.lastNetworkOutput...);
  visit(FieldInfo{"PlayParamA", 0, 0, true}, r.PlayParamA...);
  visit(FieldInfo{"PlayParamB", 0, 0, true}, r.PlayParamB...);
  // One parameter set and row is all the tables hold; slot 0 is never written.
  visit(FieldInfo{"ParamSet", 0, 1}, r.ParamSet...);
  visit(FieldInfo{"ParamRow", 0, 1}, r.ParamRow...);
  visit(FieldInfo{"EstValue"}, r.estimatedValue...);
  visit(FieldInfo{"bankNet", LONG_MIN, LONG_MAX}, r.bankNet...);
  visit(FieldInfo{"table"}, r.table...);
}

// One record's fields, as above.
template <class Record, class Visit>
void visitRecordFields(Record& r, Visit&& visit)
{
  visitRecordFieldsOf(visit, r);
}

}  // namespace canvora
