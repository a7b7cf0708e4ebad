/*
 * Each choice is asked of the seat's player on a thinking table made from the game. What the rules
 * read there is kept back into the game, and the answer is noted for replay before it is checked.
 * An answer the seat may not give throws std::logic_error naming the seat, so a refused answer has
 * still been noted.
 */
#include "rules/SeatChoices.h"

#include <stdexcept>
#include <string>

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "rules/ReplayPoints.h"
#include "rules/ThinkingTable.h"

namespace canvora {
namespace {

void require(bool allowed, int seat, const std::string& what)
{
  if (!allowed) throw std::logic_error(std::string(SeatName[seat]) + "'s player " + what);
}

// The range is checked before CardLoc is read, so a card number out of range is refused rather
// than looked up.
bool holds(const GameRecord& r, int seat, int card)
{
  return card >= 1 && card <= CardCount && r.CardLoc[card] == seat;
}

// 0, or a single of the artist of `lotCard` in the seat's hand.
bool isSecondCardFor(const GameRecord& r, int seat, int lotCard, int card)
{
  return card == 0 || (holds(r, seat, card) && !isDoubleCard(card) && artist(card) == artist(lotCard));
}

// Allows 0 up to the seat's money: a seat holding 40 that names 45 throws, with the message ending
// "45, beyond its money".
int amount(Game& g, int seat, int value, const char* what)
{
  require(value >= 0 && value <= g.Money[seat], seat,
          std::string(what) + " " + std::to_string(value) + ", beyond its money");
  return value;
}

}  // namespace

Offer askOffer(Game& g, int seat)
{
  SeatPlayer& player = *g.seatPlayer[seat];
  // The loop repeats only when a double's second card is taken back, and then the whole offer is
  // asked again on a fresh table. A single, or nothing from an empty hand, returns with second set
  // to 0.
  for (;;) {
    Game& t = thinkingTable(g, seat, SeatQuestion::Offer);
    Offer offer = player.offerCard(t, seat);
    keepWhatTheRulesRead(g, t);
    noteAnswer(g, {.seat = seat, .call = SeatCall::Offer, .offer = offer});
    require(offer.card == 0 || holds(g, seat, offer.card), seat,
            "offered card " + std::to_string(offer.card) + ", which it does not hold");
    require(offer.card != 0 || cardsInHand(g, seat) == 0, seat, "offered nothing from a hand of cards");
    if (offer.card == 0 || !isDoubleCard(offer.card)) {
      require(offer.second.value_or(0) == 0, seat, "offered a second card with a single");
      return {offer.card, 0};
    }
    if (!offer.second) {
      // A fresh table with AucCard set to the double, so that the player picks a second card for
      // that double.
      Game& asked = thinkingTable(g, seat, SeatQuestion::Offer);
      asked.AucCard = static_cast<Int>(offer.card);
      const SecondCard second = player.secondCard(asked, seat);
      keepWhatTheRulesRead(g, asked);
      noteAnswer(g, {.seat = seat, .call = SeatCall::Second, .second = second});
      if (second.takeBack) continue;
      offer.second = second.card;
    }
    // A second card of 0 leaves the double alone.
    require(isSecondCardFor(g, seat, offer.card, *offer.second), seat,
            "added card " + std::to_string(*offer.second) + " to its double");
    return offer;
  }
}

int askCompletion(Game& g, int seat)
{
  Game& t = thinkingTable(g, seat, SeatQuestion::Completion);
  const int card = g.seatPlayer[seat]->completeLoneDouble(t, seat);
  keepWhatTheRulesRead(g, t);
  noteAnswer(g, {.seat = seat, .call = SeatCall::Completion, .amount = card});
  require(isSecondCardFor(g, seat, g.AucCard, card), seat,
          "completed the lone double with card " + std::to_string(card));
  return card;
}

int askLimit(Game& g, int seat)
{
  Game& t = thinkingTable(g, seat, SeatQuestion::Limit);
  const int limit = g.seatPlayer[seat]->bidLimit(t, seat);
  keepWhatTheRulesRead(g, t);
  noteAnswer(g, {.seat = seat, .call = SeatCall::Limit, .amount = limit});
  return amount(g, seat, limit, "named a limit of");
}

int askNextSellersLimit(Game& g, int seat, int limit)
{
  Game& t = thinkingTable(g, seat, SeatQuestion::NextSellersLimit);
  const int lowered = g.seatPlayer[seat]->nextSellersLimit(t, seat, limit);
  keepWhatTheRulesRead(g, t);
  noteAnswer(g, {.seat = seat, .call = SeatCall::NextSellersLimit, .amount = lowered});
  // The answer is bound by the limit passed in, not by the seat's money.
  require(lowered >= 0 && lowered <= limit, seat, "raised its limit as the next seller");
  return lowered;
}

int askFixedPrice(Game& g, int seat)
{
  Game& t = thinkingTable(g, seat, SeatQuestion::FixedPrice);
  const int price = g.seatPlayer[seat]->fixedPrice(t, seat);
  keepWhatTheRulesRead(g, t);
  noteAnswer(g, {.seat = seat, .call = SeatCall::FixedPrice, .amount = price});
  return amount(g, seat, price, "set a fixed price of");
}

}  // namespace canvora
