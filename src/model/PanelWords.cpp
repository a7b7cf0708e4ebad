/*
 * Turns the auction panel's facts into the strings the panel shows, by filling texts::panel
 * templates with seat and artist names, amounts, rounds or payouts. Each function switches on its
 * fact's form, and a form outside the cases falls back to "?".
 */
#include "model/PanelWords.h"

#include "model/AuctionKinds.h"
#include "model/Catalogue.h"
#include "model/NameWords.h"
#include "model/NumberForms.h"
#include "model/RuleNumbers.h"
#include "model/Texts.h"

namespace canvora {
namespace {

// Slot 0 is the catalogue's empty name: a line the driver's calls write for no seat or artist
// shows it as it always has.
std::string seatName(int seat) { return nameIn(SeatName, seat, 0); }
std::string artistName(int a) { return nameIn(ArtistName, a, 0); }

std::string kindWords(int kind)
{
  const std::optional<AuctionKind> k = auctionKindNumbered(kind);
  // A kind number that names no auction kind gives "?"; otherwise the kind's panel line is filled
  // with no values.
  return k ? fill(homeOf(*k).panelLine) : "?";
}

}  // namespace

std::string panelLineWords(const PanelLine& line)
{
  namespace t = texts::panel;
  // Looked up once for every form, including those that never use it; artist 0 gives the
  // catalogue's empty slot-0 name.
  const std::string artist = artistName(line.artist);
  switch (line.form) {
    case PanelForm::Verbatim: return line.verbatim;
    case PanelForm::Blank: return {};
    case PanelForm::ArtistHeading: return fill(t::ArtistHeading);
    case PanelForm::Artist: return fill(line.pair ? t::PairArtist : t::Artist, {{"artist", artist}});
    case PanelForm::KindHeading: return fill(t::KindHeading);
    case PanelForm::Kind: return kindWords(line.kind);
    case PanelForm::LoneDouble: return fill(t::LoneDouble);
    case PanelForm::SellerHeading: return fill(t::SellerHeading);
    case PanelForm::Seller: return fill(t::Seller, {{"seat", seatName(line.seat)}});
    case PanelForm::HighHeading: return fill(t::HighHeading);
    case PanelForm::HighLoneDouble: return fill(t::HighLoneDouble);
    case PanelForm::HighToCome: return fill(t::HighToCome);
    case PanelForm::HighSealed: return fill(t::HighSealed);
    case PanelForm::HighNone: return fill(t::HighNone);
    case PanelForm::High:
      return fill(t::High, {{"seat", seatName(line.seat)}, {"amount", std::to_string(line.amount)}});
    case PanelForm::Price: return fill(t::Price, {{"price", plainDigits(line.amount)}});
    case PanelForm::Free: return fill(t::Free);
    case PanelForm::NoSingle: return fill(t::NoSingle, {{"artist", artist}});
    case PanelForm::Place:
      // payoutOfPlace gives 0 for any place outside 1..PaidPlaces, so place 2 fills in "20" and
      // place 5 fills in "0".
      return fill(t::Place, {{"payout", std::to_string(payoutOfPlace(line.place))}, {"artist", artist}});
  }
  // Reached only for a form value outside the listed enumerators, such as one cast from a stray
  // number.
  return "?";
}

std::string confirmWords(const ConfirmCaption& caption, bool historyShown)
{
  namespace t = texts::panel;
  switch (caption.says) {
    case ConfirmSays::ConfirmBid: return fill(t::ConfirmBid);
    case ConfirmSays::ConfirmPrice: return fill(t::ConfirmPrice);
    case ConfirmSays::Ok: return fill(t::Ok);
    case ConfirmSays::NextRound: return fill(t::NextRound, {{"round", std::to_string(caption.round)}});
    case ConfirmSays::History: return fill(historyShown ? t::HideHistory : t::ShowHistory);
  }
  return "?";
}

std::string bidBoxWords(const BidBoxFacts& box)
{
  // Typed text, even an empty string, takes precedence over the amount; with neither, the box
  // shows nothing.
  if (box.typed) return *box.typed;
  return box.amount ? std::to_string(*box.amount) : std::string();
}

}  // namespace canvora
