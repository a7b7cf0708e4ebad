#include "players/NamedLimits.h"

#include <algorithm>

#include "rules/LotOnOffer.h"
#include "rules/SeatChoices.h"

namespace canvora {
namespace {

// This lot's entries: those after its offer.
AuctionLog::const_iterator lotEntries(const AuctionLog& log)
{
  for (auto it = log.end(); it != log.begin();)
    if ((--it)->event == LogEvent::Offer) return it + 1;
  return log.end();
}

bool isComputerSeat(int seat) { return seat >= 1 && seat < HumanSeat; }

void holdToWhatShowed(Game& g, const AuctionLog& log)
{
  const BidForm form = homeOf(lotKind(g)).bidForm;
  int standing = 0;  // the highest amount bid so far
  int price = 0;     // a fixed price
  for (auto it = lotEntries(log); it != log.end(); ++it) {
    const int seat = it->seat;
    Int* limit = isComputerSeat(seat) ? &g.Bids[seat] : nullptr;
    switch (it->event) {
      case LogEvent::Opens:
        // The leader reached the opening amount; nobody else went past it.
        for (int other = 1; other < HumanSeat; ++other)
          if (other != seat) g.Bids[other] = static_cast<Int>(std::min<int>(g.Bids[other], it->amount));
        [[fallthrough]];
      case LogEvent::Bids:
        // A once-around bid is the seat's whole limit; a rising one shows it reaches that far.
        if (limit)
          *limit = static_cast<Int>(form == BidForm::OnceAround ? it->amount : std::max<int>(*limit, it->amount));
        standing = std::max(standing, it->amount);
        break;
      case LogEvent::Passes:
        if (limit) *limit = static_cast<Int>(std::min(static_cast<int>(*limit), standing));
        break;
      case LogEvent::SetsPrice: price = it->amount; break;
      case LogEvent::Declines:
        if (limit) *limit = static_cast<Int>(std::min(static_cast<int>(*limit), std::max(price - 1, 0)));
        break;
      default: break;
    }
  }
}

}  // namespace

void renameLimits(Game& copy, const AuctionLog& log)
{
  const TurnState state = copy.turnState();
  if (state != TurnState::AwaitingBid && state != TurnState::HumanSetsPrice) return;
  for (int seat = 1; seat < HumanSeat; ++seat) copy.Bids[seat] = static_cast<Int>(askLimit(copy, seat));
  if (copy.CurSeller != 3) {
    const int next = copy.CurSeller % 4 + 1;
    if (isComputerSeat(next)) copy.Bids[next] = static_cast<Int>(askNextSellersLimit(copy, next, copy.Bids[next]));
  }
  holdToWhatShowed(copy, log);
}

}  // namespace canvora
