#pragma once
// The texts the rules write into the controls, each written once. Play never reads them
// back: it asks the record's facts, through the named predicates below.

#include <array>
#include <string_view>

#include "model/GameRecord.h"

namespace canvora {

namespace Caption {
// Under an artist's header, before its paintings sold this round ("sold 3/4") and before the
// sum of its values so far ("total 50").
inline constexpr std::string_view Sold = "sold ";
inline constexpr std::string_view Total = "total ";
}  // namespace Caption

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
