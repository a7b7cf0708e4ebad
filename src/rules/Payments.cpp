/*
 * Moves money. paySale charges the buyer, pays the seller or the bank and records the purchase and
 * log line. bankPays credits a seat. bankNet keeps the bank's net total alongside both.
 */
#include "rules/Payments.h"

#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "rules/AuctionLogWriter.h"
#include "rules/LotOnOffer.h"

namespace canvora {

void startMoney(Game& g)
{
  for (int s = 1; s <= SeatCount; ++s) g.Money[s] = StartMoney;
  g.bankNet = 0;
  g.purchases.clear();
}

void paySale(Game& g, int buyer, int seller, int price)
{
  g.Money[buyer] = static_cast<Int>(g.Money[buyer] - price);
  // When a seat buys its own lot, the price goes to the bank. For example, seat 2 buying its own
  // lot for 30 loses 30, and bankNet drops by 30.
  if (buyer != seller)
    g.Money[seller] = static_cast<Int>(g.Money[seller] + price);
  else
    g.bankNet -= price;
  // A double counts as two paintings in the purchase and the log.
  const Purchase bought{g.Round, buyer, seller, artist(static_cast<int>(g.AucCard)), lotIsDouble(g) ? 2 : 1, price};
  g.purchases.push_back(bought);
  noteInLog(g, {.event = LogEvent::Sold,
                .seat = buyer,
                .artist = bought.artist,
                .paintings = bought.paintings,
                .amount = price,
                .seller = seller});
}

void bankPays(Game& g, int seat, int amount)
{
  g.Money[seat] = static_cast<Int>(g.Money[seat] + amount);
  g.bankNet += amount;
}

}  // namespace canvora
