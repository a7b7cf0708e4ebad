#pragma once
// The texts of the controls that play decides by, each written once, and the states they
// stand for. The window shows these very texts; the rules, the autopilot and the tools ask
// the named predicates, never the strings.

#include <array>
#include <string_view>

#include "model/Board.h"

namespace canvora {

namespace Caption {
inline constexpr std::string_view Bid = "Bid";
inline constexpr std::string_view Pass = "Pass";
inline constexpr std::string_view Cancel = "Cancel";  // Bid or Pass pressed and standing
inline constexpr std::string_view ShowHistory = "Show History";
inline constexpr std::string_view HideHistory = "Hide History";
inline constexpr std::string_view AuctionType = "Auction Type";
inline constexpr std::string_view LoneDouble = "Lone Double";
// AW_AucType for each auction kind 2..5.
inline constexpr std::array<std::string_view, 6> OfKind = {
    "", "", "Hidden Auction", "Fixed Price Auction", "Once Around Auction", "Open Auction"};
// A seat's name and this end the status line while a completed lone double is sold.
inline constexpr std::string_view CompletesIt = " completes it.  ";
}  // namespace Caption

// The human pressed Bid and it stands until Confirm or Cancel.
bool bidStands(const Board& b);
// The human pressed Pass and it stands until Confirm or Cancel.
bool passStands(const Board& b);
// The lot on offer goes at a fixed price.
bool fixedPriceOnOffer(const Board& b);
// The finished game's history is hidden; Confirm shows it.
bool historyHidden(const Board& b);
// The status line ends with a seat completing a lone double.
bool statusEndsWithCompletion(const Board& b);

}  // namespace canvora
