#pragma once
// What the status line says, as facts: a list of phrases, each a kind and the seats, artist
// and amount it names. model/StatusWords makes the words from them.

#include <cstdint>
#include <string>
#include <vector>

namespace canvora {

using Int = std::int16_t;

enum class PhraseKind : Int {
  Verbatim = 0,          // words an older kept game held, shown as they were
  PickPainting = 1,      // Doris sells: a double-click offers a painting
  SelectSecond = 2,      // Doris offered a double: its second painting of `artist`
  Completion = 3,        // `other` offered a lone double of `artist` and `seat` completes it
  EndsTheRound = 4,      // the offer ends the round
  SeatEndsRound = 5,     // `seat` ends the round
  KeptForFree = 6,       // nobody completed `seat`'s lone double: it keeps it for free
  EnterBid = 7,          // Doris's bid is asked
  EnterPrice = 8,        // Doris's fixed price is asked
  Purchase = 9,          // Doris is offered the lot at a fixed price
  BoughtBy = 10,         // the lot (`artist`, `pair`) was bought by `seat` for `amount`
  SoldTo = 11,           // the completed lot was sold to `seat` for `amount`
  Purchases = 12,        // `seat` purchases the lot (`artist`, `pair`) for `amount`
  BestComputerBid = 13,  // after Doris won a hidden auction: the best other bid, `seat`'s `amount`
  Outbid = 14,           // `seat` answered Doris's bid
  ForcedToBuyOwn = 15,   // nobody took Doris's fixed price: she buys her own lot (`pair`)
  Wins = 16,             // `seat` wins
};
constexpr int PhraseKindCount = 17;

struct Phrase {
  PhraseKind kind = PhraseKind::Verbatim;
  Int seat = 0, other = 0, artist = 0, amount = 0;
  bool pair = false;
  std::string verbatim{};  // PhraseKind::Verbatim only
  bool operator==(const Phrase&) const = default;
};

using Phrases = std::vector<Phrase>;

}  // namespace canvora
