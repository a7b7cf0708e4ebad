#pragma once
// The auction panel as facts: each of its four lines a form and what that form names, the
// Confirm button's caption, and the bid box's amount beside what Doris typed.
// model/PanelWords makes the words from them.

#include <cstdint>
#include <optional>
#include <string>

namespace canvora {

using Int = std::int16_t;

enum class PanelForm : Int {
  Verbatim = 0,         // words an older kept game held, shown as they were
  Blank = 1,            // nothing: a paid place no artist took, the high line under the places
  ArtistHeading = 2,    // no lot yet: the artist line names itself
  Artist = 3,           // the lot's `artist`, two paintings with `pair`; a lone double's artist
  KindHeading = 4,      // no lot yet: the kind line names itself
  Kind = 5,             // the lot's `kind`, in the words its home gives the panel
  LoneDouble = 6,       // a lone double waits for its second painting
  SellerHeading = 7,    // before the first game
  Seller = 8,           // the seller, `seat`
  HighHeading = 9,      // no bid yet
  HighLoneDouble = 10,  // a lone double waits for Doris's second painting
  HighToCome = 11,      // the price, or the first bid, is still to come
  HighSealed = 12,      // the bids are sealed
  HighNone = 13,        // nobody bid in turn
  High = 14,            // `seat` leads or bought with `amount`
  Price = 15,           // a computer seat's fixed price, `amount`, offered round the table
  Free = 16,            // Doris keeps her lone double for nothing
  NoSingle = 17,        // Doris holds no single of the lone double's `artist`
  Place = 18,           // the round's paid `place` and its `artist`
};
constexpr int PanelFormCount = 19;

struct PanelLine {
  PanelForm form = PanelForm::Blank;
  Int seat = 0, artist = 0, amount = 0, place = 0;
  // The lot kind's number: the Kind line's; on an older game's verbatim line, the kind that
  // game kept as on offer.
  Int kind = 0;
  bool pair = false;
  std::string verbatim{};  // PanelForm::Verbatim only
  bool operator==(const PanelLine&) const = default;
};

// The panel's four lines as play starts them, before any lot: each names itself.
struct PanelLines {
  PanelLine artist{.form = PanelForm::ArtistHeading};
  PanelLine kind{.form = PanelForm::KindHeading};  // names the kind on offer (kindNamed)
  PanelLine seller{.form = PanelForm::SellerHeading};
  PanelLine high{.form = PanelForm::HighHeading};
  bool operator==(const PanelLines&) const = default;
};

// The facts each form names, and so what a kept game holds of it.
struct PanelFields {
  bool seat = false, artist = false, amount = false, place = false, kind = false, pair = false, verbatim = false;
};
constexpr PanelFields fieldsOf(PanelForm form)
{
  switch (form) {
    case PanelForm::Verbatim: return {.kind = true, .verbatim = true};
    case PanelForm::Artist: return {.artist = true, .pair = true};
    case PanelForm::Kind: return {.kind = true};
    case PanelForm::Seller: return {.seat = true};
    case PanelForm::High: return {.seat = true, .amount = true};
    case PanelForm::Price: return {.amount = true};
    case PanelForm::NoSingle: return {.artist = true};
    case PanelForm::Place: return {.artist = true, .place = true};
    case PanelForm::Blank:
    case PanelForm::ArtistHeading:
    case PanelForm::KindHeading:
    case PanelForm::LoneDouble:
    case PanelForm::SellerHeading:
    case PanelForm::HighHeading:
    case PanelForm::HighLoneDouble:
    case PanelForm::HighToCome:
    case PanelForm::HighSealed:
    case PanelForm::HighNone:
    case PanelForm::Free: return {};
  }
  return {};
}

// The lot kind a kind line names, 0 for none: a lone double on offer, the round's places,
// or Doris choosing a card.
constexpr int kindNamed(const PanelLine& kindLine)
{
  return kindLine.form == PanelForm::Kind || kindLine.form == PanelForm::Verbatim ? kindLine.kind : 0;
}

// What the Confirm button's caption says. It mostly names what the next press does; after a
// lone double kept for free it still says ConfirmBid, though the press passes the turn on.
enum class ConfirmSays : Int {
  ConfirmBid = 0,    // settles Doris's bid or pass; also while Confirm waits for nothing
  ConfirmPrice = 1,  // offers the price Doris set round the table
  Ok = 2,            // the next seller's turn
  NextRound = 3,     // starts round `round`
  History = 4,       // shows the finished game's history, or hides it while it shows
};
constexpr int ConfirmSaysCount = 5;

struct ConfirmCaption {
  ConfirmSays says = ConfirmSays::ConfirmBid;
  Int round = 0;  // NextRound only
  bool operator==(const ConfirmCaption&) const = default;
};

// The bid box: Doris's amount, the number the rules read and write, and what she typed since
// they last wrote it, which the box shows in its place as she typed it ("007"), filtered.
struct BidBoxFacts {
  std::optional<long> amount = 0;    // none: the rules emptied the box, which reads 0
  std::optional<std::string> typed;  // none: nothing typed since the rules wrote
  bool operator==(const BidBoxFacts&) const = default;
};

// The number a bid box holds, as the rules read it.
inline long amountIn(const BidBoxFacts& box) { return box.amount.value_or(0); }

}  // namespace canvora
