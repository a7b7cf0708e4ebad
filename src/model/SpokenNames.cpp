#include "model/SpokenNames.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "model/SpokenTexts.h"

namespace canvora {
namespace {

namespace t = texts::spoken;

std::string trimmed(std::string_view s)
{
  const auto first = s.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(' ') - first + 1));
}

std::string seat(int s) { return std::string(SeatName[s]); }
std::string artistOf(int a) { return std::string(ArtistName[a]); }

// "myHand(12)" gives 12; 0 when the name has no index.
int indexIn(const std::string& name)
{
  const auto open = name.find('(');
  return open == std::string::npos ? 0 : std::stoi(name.substr(open + 1));
}

bool named(const std::string& name, std::string_view prefix) { return name.starts_with(prefix); }

// A card face 1..30 as its kind and artist: "Hidden Ambrell"; the blank tile says the artist.
std::string faceWords(int picture)
{
  if (picture < 1 || picture > CardFaceCount) return {};
  const int a = artistOfFace(picture);
  const std::optional<AuctionKind> kind = kindOfFace(picture);
  return kind ? cardWords(*kind, a) : artistOf(a);
}

// A card of the hand and how many the hand shows, from the facts the hand is drawn from.
Spoken handCard(const GameRecord& r, int slot)
{
  const TableFacts& table = r.table;
  const int shown = static_cast<int>(std::count(table.handSlotShown.begin() + 1, table.handSlotShown.end(), true));
  const int card = table.handSlotCard[slot];
  const std::string words = card == 0 ? "" : cardWords(auctionKindOf(card), artist(card));
  return {fill(t::HandCard, {{"card", words}, {"slot", std::to_string(slot)}, {"count", std::to_string(shown)}}),
          canOfferFromHand(r, slot) ? translated(t::HandCardOffers) : ""};
}

// The play waits for a card of Doris's hand, whichever it may be.
bool handIsAsked(const GameRecord& r)
{
  const TurnState state = r.turnState();
  return state == TurnState::HumanPicks || state == TurnState::HumanPicksSecond || state == TurnState::HumanMayComplete;
}

Spoken status(const GameRecord& r, const Control& c)
{
  // The prompt names the mouse's way; the keyboard's is said beside it.
  return {c.caption.empty() ? translated(t::StatusLine) : trimmed(c.caption),
          handIsAsked(r) ? translated(t::StatusOffers) : ""};
}

// A fixed price offered to Doris sits in a closed bid box, out of the reach of Tab: the
// panel's line shows it, and is heard as a fixed price.
Spoken highBid(const GameRecord& r, const Control& c)
{
  if (fixedPriceToDoris(r)) return {fill(t::FixedPrice, {{"amount", std::to_string(r.MaxBid)}}), ""};
  return {trimmed(c.caption), ""};
}

// The panel as one sentence: a new lot or a new high bid is said once, not line by line.
Spoken auctionPanel(const GameRecord& r, const Board& b)
{
  std::string lines;
  for (const std::string& line : {trimmed(b.AW_ArtName.caption), trimmed(b.AW_AucType.caption),
                                  trimmed(b.AW_Seller.caption), highBid(r, b.AW_High).name}) {
    if (line.empty()) continue;
    lines = lines.empty() ? line : fill(t::LinesJoined, {{"lines", lines}, {"next", line}});
  }
  return {lines.empty() ? translated(t::Panel) : fill(t::PanelLines, {{"lines", lines}}), ""};
}

// Tile k of a seat's bought row and its counter CardsBoughtLbl((seat - 1) * 5 + k), from the
// count the counter is drawn from.
Spoken bought(const GameRecord& r, int s, int k, bool counter)
{
  const TableFacts& t = r.table;
  const std::string count = t.seatsDrawn ? std::to_string(t.boughtShown[s][k]) : "";
  const std::string sentence = fill(t::Bought, {{"seat", seat(s)}, {"count", count}, {"artist", artistOf(k)}});
  if (counter) return {count, sentence};
  return {sentence, fill(t::BoughtTile, {{"artist", artistOf(k)}})};
}

// A seat's name, its money where the table shows it and whether it sells: from the facts the
// label is drawn from, never from the label's words or colour.
Spoken seatName(const GameRecord& r, int s)
{
  const TableFacts& t = r.table;
  const std::string name = t.moneyBesideName[s] ? fill(texts::spoken::SeatMoney,
                                                       {{"seat", seat(s)}, {"money", std::to_string(t.moneyShown[s])}})
                                                : seat(s);
  return {name, t.sellerMarked[s] ? translated(texts::spoken::Sells) : ""};
}

Spoken valueBox(const GameRecord& record, int i)
{
  const int a = (i - 1) / RoundCount + 1, r = (i - 1) % RoundCount + 1;
  const int shown = record.table.valueShown[a][r];
  const std::string value = shown == 0 ? "" : std::to_string(shown);
  const std::string artist = artistOf(a), round = std::to_string(r);
  if (shown == 0) return {fill(t::NotValued, {{"artist", artist}, {"round", round}}), ""};
  return {fill(t::Value, {{"artist", artist}, {"round", round}, {"value", value}}), ""};
}

// "sold 3/4" under Tuvo's header is said "Tuvo, 3 of 4 sold this round"; from the facts it
// is drawn from, not from its words.
Spoken soldCount(const GameRecord& r, const Control& c, int a)
{
  return {fill(t::SoldCount, {{"artist", artistOf(a)},
                              {"sold", std::to_string(soldShown(r.table, a))},
                              {"limit", std::to_string(SoldBeforeRoundEnds)}}),
          c.tooltip};
}

Spoken valuesSoFar(const GameRecord& r, const Control& c, int a)
{
  return {fill(t::ValuesSoFar, {{"artist", artistOf(a)}, {"total", std::to_string(valuesShownSoFar(r.table, a))}}),
          c.tooltip};
}

Spoken onAuction(const Control& c) { return {fill(t::OnAuction, {{"card", faceWords(c.picture)}}), ""}; }

// Controls whose words do not depend on play: a name of their own, or the caption where
// there is none, and a description, each for the seat or artist of the row.
struct Fixed {
  std::string_view control;
  const TextTemplate* name;
  const TextTemplate* description;
  int seat = 0, artist = 0;
};

constexpr std::array<Fixed, 13> FixedWords = {{
    {"Shape4", &t::SeatHand, nullptr, 1},
    {"bShape", &t::SeatHand, nullptr, 2},
    {"Shape3", &t::SeatHand, nullptr, 3},
    {"Line1", &t::YourHand, nullptr},
    {"BidBox", &t::YourBid, &t::BidBoxKeys},
    {"History", &t::History, nullptr},
    {"Image1", &t::Painting, nullptr, 0, 1},
    {"Image2", &t::Painting, nullptr, 0, 2},
    {"Image3", &t::Painting, nullptr, 0, 3},
    {"Image4", &t::Painting, nullptr, 0, 4},
    {"Image5", &t::Painting, nullptr, 0, 5},
    {"CanSecond", nullptr, &t::CancelDouble},
    {"NoSecondCard", nullptr, &t::NoSecondCard},
}};

std::string fixedWords(const Fixed& f, const TextTemplate* text)
{
  if (!text) return {};
  return fill(*text, {{"seat", std::string(SeatName[f.seat])}, {"artist", std::string(ArtistName[f.artist])}});
}

// A computer seat's count of cards, as its label shows it: nothing before the game shows it.
Spoken handSize(const GameRecord& r, int s)
{
  if (!r.table.seatsDrawn) return {fill(t::HandSize, {{"seat", seat(s)}}), ""};
  return {fill(t::Holds, {{"seat", seat(s)}}, r.table.handCountShown[s]), ""};
}

}  // namespace

SpokenControl readControlName(const Board& board, const std::string& name)
{
  using Words = SpokenControl::Words;
  Board& b = const_cast<Board&>(board);  // findControl reads only
  const Control* control = findControl(b, name);
  if (!control) return {};
  const int i = indexIn(name);
  auto as = [&](Words words, int index = 0, int artist = 0) { return SpokenControl{words, index, artist, control}; };
  if (named(name, "myHand(")) return as(Words::HandCard, i);
  if (named(name, "nameLbl(")) return as(Words::SeatName, i);
  if (named(name, "ValueLbl(")) return as(Words::ValueBox, i);
  if (named(name, "SoldLbl(")) return as(Words::SoldCount, i);
  if (named(name, "WorthLbl(")) return as(Words::ValuesSoFar, i);
  if (named(name, "CardsBoughtLbl(")) return as(Words::BoughtCounter, i);
  if (named(name, "CardsInHandLbl(")) return as(Words::HandSize, i);
  if (name == "status") return as(Words::Status);
  if (name == "Shape1") return as(Words::AuctionPanel);
  if (name == "AW_High") return as(Words::HighBid);
  for (const auto& [prefix, s] :
       std::array<std::pair<std::string_view, int>, 4>{{{"a(", 1}, {"b(", 2}, {"c(", 3}, {"d(", 4}}})
    if (named(name, prefix)) return as(Words::BoughtTile, s, i);
  if (name == "BidPic" || name == "BidPicDub") return as(Words::OnAuction);
  if (named(name, "Label")) return as(Words::ArtistHeader);
  if (name == "BidUPUP" || name == "BidDOWNDOWN" || name == "bidUP" || name == "bidDOWN") return as(Words::StepButton);
  for (std::size_t row = 0; row < FixedWords.size(); ++row)
    if (FixedWords[row].control == name) return as(Words::Fixed, static_cast<int>(row));
  // Buttons, panel lines and the About box say what they show.
  return as(Words::Caption);
}

bool canOfferFromHand(const GameRecord& r, int slot)
{
  if (slot < 1 || slot > HandSlots || !r.table.handSlotShown[slot]) return false;
  const int card = r.table.handSlotCard[slot];
  if (card == 0) return false;
  switch (r.turnState()) {
    case TurnState::HumanPicks: return true;
    case TurnState::HumanPicksSecond:
    case TurnState::HumanMayComplete:
      return card != r.AucCard && artist(card) == artist(r.AucCard) && !isDoubleCard(card);
    default: return false;
  }
}

Spoken spokenFor(const GameRecord& record, const Board& board, const SpokenControl& spoken)
{
  using Words = SpokenControl::Words;
  const Control* control = spoken.control;
  const int i = spoken.index;
  switch (spoken.words) {
    case Words::Unknown: return {};
    case Words::HandCard: return handCard(record, i);
    case Words::SeatName: return seatName(record, i);
    case Words::ValueBox: return valueBox(record, i);
    case Words::SoldCount: return soldCount(record, *control, i);
    case Words::ValuesSoFar: return valuesSoFar(record, *control, i);
    case Words::BoughtCounter: return bought(record, (i - 1) / ArtistCount + 1, (i - 1) % ArtistCount + 1, true);
    case Words::BoughtTile: return bought(record, i, spoken.artist, false);
    case Words::HandSize: return handSize(record, i);
    case Words::Status: return status(record, *control);
    case Words::AuctionPanel: return auctionPanel(record, board);
    case Words::HighBid: return highBid(record, *control);
    case Words::OnAuction: return onAuction(*control);
    case Words::ArtistHeader: return {trimmed(control->caption), translated(t::ValuesByRound)};
    case Words::StepButton: return {control->tooltip, ""};
    case Words::Fixed: {
      const Fixed& f = FixedWords[static_cast<std::size_t>(i)];
      return {f.name ? fixedWords(f, f.name) : control->caption, fixedWords(f, f.description)};
    }
    case Words::Caption: return {trimmed(control->caption), ""};
  }
  return {};
}

}  // namespace canvora
