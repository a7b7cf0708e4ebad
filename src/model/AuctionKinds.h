#pragma once
// The auction kinds, each with one home: its words wherever the table, the log and the card
// faces name it, and how its lot asks the seats for their bids. Whatever differs by kind is
// read from here or from a switch that names every kind, so a kind left out does not build.

#include <array>
#include <optional>
#include <string_view>

#include "model/Texts.h"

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

// Its words are the catalogue's (model/Texts.h); a double, no lot of its own, has no panel
// line or log words.
inline constexpr TextTemplate NoWords = {"", "", "", false};

struct AuctionKindHome {
  TextTemplate faceWord;        // under the symbol on the card face
  TextTemplate handWord;        // in a hand card's tooltip and spoken, before the artist
  TextTemplate panelLine;       // the panel's kind line while its lot is on offer
  TextTemplate logWords;        // the auction log's offer: "..., hidden auction."
  std::string_view reportName;  // its count in the simulation's report, for scripts
  BidForm bidForm;
};

constexpr AuctionKindHome homeOf(AuctionKind kind)
{
  namespace t = texts::kind;
  switch (kind) {
    case AuctionKind::Double: return {t::DoubleFace, t::DoubleHand, NoWords, NoWords, "double", BidForm::NoLot};
    case AuctionKind::Hidden:
      return {t::HiddenFace, t::HiddenHand, t::HiddenPanel, t::HiddenLog, "hidden", BidForm::Sealed};
    case AuctionKind::FixedPrice:
      return {t::FixedFace, t::FixedHand, t::FixedPanel, t::FixedLog, "fixedPrice", BidForm::SetPrice};
    case AuctionKind::OnceAround:
      return {t::OnceFace, t::OnceAroundHand, t::OnceAroundPanel, t::OnceAroundLog, "onceAround", BidForm::OnceAround};
    case AuctionKind::Open: return {t::OpenFace, t::OpenHand, t::OpenPanel, t::OpenLog, "open", BidForm::Rising};
  }
  return {};  // no kind of ours
}

// A lot of this kind can be put up on its own.
constexpr bool isLotKind(AuctionKind kind) { return homeOf(kind).bidForm != BidForm::NoLot; }
// The kinds a lot can be are numbered from here to AuctionKindCount: all but the double.
inline constexpr int FirstLotKindNumber = kindNumber(AuctionKind::Double) + 1;
static_assert(!isLotKind(AuctionKind::Double) && kindNumber(AuctionKind::Double) == 1);

}  // namespace canvora
