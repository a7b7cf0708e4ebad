#pragma once
// The auction kinds, each with one home: its words wherever the table, the log and the card
// faces name it, and how its lot asks the seats for their bids. Whatever differs by kind is
// read from here or from a switch that names every kind, so a kind left out does not build.

#include <array>
#include <optional>
#include <string_view>

namespace canvora {

// The numbers are the game's: the catalogue, the dump and the saves carry them.
enum class AuctionKind { Double = 1, Hidden, FixedPrice, OnceAround, Open };

inline constexpr std::array AllAuctionKinds = {AuctionKind::Double, AuctionKind::Hidden, AuctionKind::FixedPrice,
                                               AuctionKind::OnceAround, AuctionKind::Open};
inline constexpr int AuctionKindCount = static_cast<int>(AllAuctionKinds.size());

constexpr int kindNumber(AuctionKind kind) { return static_cast<int>(kind); }
// The kind numbered n, none for a number no kind has.
constexpr std::optional<AuctionKind> auctionKindNumbered(int n)
{
  for (AuctionKind kind : AllAuctionKinds)
    if (kindNumber(kind) == n) return kind;
  return std::nullopt;
}

// How a lot asks the seats at the window: one sealed amount each, one turn each from the
// seller's left, bids rising one step at a time, or take or leave the seller's price. A
// double is no lot of its own: it is sold as its partner's kind.
enum class BidForm { NoLot, Sealed, OnceAround, Rising, SetPrice };

struct AuctionKindHome {
  std::string_view faceWord;    // under the symbol on the card face
  std::string_view handWord;    // in a hand card's tooltip and spoken, before the artist
  std::string_view panelLine;   // the panel's kind line while its lot is on offer
  std::string_view logWords;    // the auction log's offer: "..., hidden auction."
  std::string_view reportName;  // its count in the simulation's report
  BidForm bidForm;
};

constexpr AuctionKindHome homeOf(AuctionKind kind)
{
  switch (kind) {
    case AuctionKind::Double: return {"Double", "Double", "", "", "double", BidForm::NoLot};
    case AuctionKind::Hidden:
      return {"Hidden", "Hidden", "Hidden Auction", "hidden auction", "hidden", BidForm::Sealed};
    case AuctionKind::FixedPrice:
      return {"Fixed", "Fixed", "Fixed Price Auction", "fixed price", "fixedPrice", BidForm::SetPrice};
    case AuctionKind::OnceAround:
      return {"Once", "Once Around", "Once Around Auction", "once-around auction", "onceAround", BidForm::OnceAround};
    case AuctionKind::Open: return {"Open", "Open", "Open Auction", "open auction", "open", BidForm::Rising};
  }
  return {};  // no kind of ours
}

// A lot of this kind can be put up on its own.
constexpr bool isLotKind(AuctionKind kind) { return homeOf(kind).bidForm != BidForm::NoLot; }
// The kinds a lot can be are numbered from here to AuctionKindCount: all but the double.
inline constexpr int FirstLotKindNumber = kindNumber(AuctionKind::Double) + 1;
static_assert(!isLotKind(AuctionKind::Double) && kindNumber(AuctionKind::Double) == 1);

}  // namespace canvora
