#pragma once
// What the rules ask of the record where the controls' captions once told it: play never
// reads a caption back, it asks the record's facts through these named predicates.

#include <array>
#include <string_view>

#include "model/GameRecord.h"

namespace canvora {

// Doris pressed Bid and it stands until Confirm or Cancel.
inline bool bidStands(const GameRecord& r) { return r.table.standing == BidStanding::Bid; }
// Doris pressed Pass and it stands until Confirm or Cancel.
inline bool passStands(const GameRecord& r) { return r.table.standing == BidStanding::Pass; }
// The lot on offer goes at a price its kind sets, taken or left (its bid form SetPrice).
bool fixedPriceOnOffer(const GameRecord& r);
// Doris is offered the lot at the fixed price MaxBid, which a computer seat set.
bool fixedPriceToDoris(const GameRecord& r);
// What a lot waiting for Doris asks of her, from the record: whether she may bid at all (a
// fixed price she cannot afford she can only leave), and whether she only takes or leaves a
// price, with no amount of her own to give.
struct DorisAsked {
  bool mayBid = false;
  bool takeOrLeave = false;
};
DorisAsked dorisAsked(const GameRecord& r);
// The finished game's history is hidden; Confirm shows it.
inline bool historyHidden(const GameRecord& r) { return !r.table.historyShown; }
// The status line ends with a seat completing a lone double.
inline bool statusEndsWithCompletion(const GameRecord& r) { return r.table.statusEnding == StatusEnding::Completion; }

}  // namespace canvora
