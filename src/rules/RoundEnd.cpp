/*
 * Ends a round. Artists are ranked by the paintings found between FirstBought and EndedRound, and
 * the paid places get their payouts. Every artist's running total is refreshed and the places are
 * logged. The bank then pays each seat for its paintings of placed artists, and every seat's money
 * goes into its round log. After the last round the game ends; otherwise play waits on Confirm for
 * the next round, and the panel shows the places either way.
 */
#include "rules/RoundEnd.h"

#include "model/Catalogue.h"
#include "model/Counts.h"
#include "model/LedgerWords.h"
#include "model/RuleNumbers.h"
#include "rules/AuctionLogWriter.h"
#include "rules/History.h"
#include "rules/Payments.h"
#include "rules/TableWrites.h"

namespace canvora {
namespace {

struct Places {
  std::array<int, PaidPlaces + 1> artistAt{};  // the paid places, 0 while empty
};

// The first place is kept even with no painting. A lower place is cleared to 0 when its artist has
// none, so with counts of 3, 1 and 0 for the top three, the third place stays empty.
Places rankArtists(const Game& g)
{
  std::array<int, 6> paintings{};
  for (int n = 1; n <= CardCount; ++n)
    if (g.CardLoc[n] >= Loc::FirstBought && g.CardLoc[n] <= Loc::EndedRound) ++paintings[artist(n)];
  const std::array<int, 6> order = canvora::rankArtists(paintings);
  Places p;
  for (int place = 1; place <= PaidPlaces; ++place) p.artistAt[place] = order[place];
  // A place below the first is valued only with at least one painting.
  for (int place = 2; place <= PaidPlaces; ++place)
    if (paintings[p.artistAt[place]] < 1) p.artistAt[place] = 0;
  return p;
}

// Column 0, each artist's running total, is refreshed for every artist, placed or not, once this
// round's column has been written.
void valueArtists(Game& g, const Places& p)
{
  for (int place = 1; place <= PaidPlaces; ++place) {
    const int a = p.artistAt[place];
    if (a == 0) continue;
    g.ArtValue[a][g.Round] = static_cast<Int>(PayoutOfPlace[place]);
    g.table.valueShown[a][g.Round] = static_cast<Int>(PayoutOfPlace[place]);
  }
  for (int a = 1; a <= ArtistCount; ++a) g.ArtValue[a][0] = static_cast<Int>(runningTotal(g, a, g.Round));
}

// A painting is paid at its artist's total in column 0, but only when the artist has a value this
// round. A seat holding two paintings of an artist totalling 50 is paid 100 and logged with 2.
// Every seat gets a Paid entry, even at zero.
void bankBuysPaintings(Game& g)
{
  std::array<int, SeatCount + 1> paid{}, paintings{};
  for (int n = 1; n <= CardCount; ++n) {
    const Int code = g.CardLoc[n];
    const int a = artist(n);
    if (!Loc::isBought(code) || g.ArtValue[a][g.Round] == 0) continue;
    const int owner = Loc::buyerOf(code);
    bankPays(g, owner, g.ArtValue[a][0]);
    UpdateHistory(g, 0, owner, g.ArtValue[a][0], a, false);
    paid[owner] += g.ArtValue[a][0];
    ++paintings[owner];
  }
  for (int s = 1; s <= SeatCount; ++s)
    noteInLog(g, {.event = LogEvent::Paid, .seat = s, .paintings = paintings[s], .amount = paid[s]});
}

void notePlaces(Game& g, const Places& p)
{
  for (int place = 1; place <= PaidPlaces; ++place) {
    const int a = p.artistAt[place];
    if (a == 0) continue;
    noteInLog(g, {.event = LogEvent::Place,
                  .artist = a,
                  .amount = g.ArtValue[a][g.Round],
                  .place = place,
                  .total = g.ArtValue[a][0]});
  }
}

// A paid place as the panel shows it, its payout then its artist; nothing for an empty place.
PanelLine placeLine(const Places& p, int place)
{
  const int a = p.artistAt[place];
  if (a == 0) return {.form = PanelForm::Blank};
  return {.form = PanelForm::Place, .artist = static_cast<Int>(a), .place = static_cast<Int>(place)};
}

static_assert(PaidPlaces == 3, "the panel shows a paid place on each of its three lines");

void showRanking(Game& g, const Places& p)
{
  TableFacts& t = g.table;
  t.panel.artist = placeLine(p, 1);
  t.panel.kind = placeLine(p, 2);
  t.panel.seller = placeLine(p, 3);
  t.panel.high = {.form = PanelForm::Blank};
}

}  // namespace

// The ranking reads only CardLoc, so it comes before any value is written. The bank pays after
// valueArtists, so that column 0 already holds the new totals when it is read.
void EndOfRound(Game& g, RoundEnding why)
{
  ++g.tally.roundsEnded;
  const Places places = rankArtists(g);
  // Noted before the values are written, so that they show with the round's end.
  noteInLog(
      g, {.event = LogEvent::RoundEnds, .seat = why.seat, .artist = why.artist, .cause = static_cast<int>(why.cause)});
  valueArtists(g, places);
  notePlaces(g, places);
  bankBuysPaintings(g);
  for (int s = 1; s <= SeatCount; ++s) addToRoundLog(g, s, {.line = LedgerLine::RoundTotal, .amount = g.Money[s]});
  // The round logs are written to the history before EndOfGame closes it.
  if (g.Round >= RoundCount) {
    writeRoundLogsToHistory(g);
    EndOfGame(g);
    showRanking(g, places);
    return;
  }
  ++g.Round;
  g.setTurnState(TurnState::RoundValued);
  g.table.confirmOpen = true;
  if (g.table.statusEnding != StatusEnding::RoundEnd) {
    // This leaves seats 1..SeatCount unchanged and wraps the value one past the last seat back to
    // seat 1.
    const int seat = (g.CurSeller - 1 + SeatCount) % SeatCount + 1;  // CurSeller may hold 5 for a moment
    announce(g, {.kind = PhraseKind::SeatEndsRound, .seat = static_cast<Int>(seat)});
  }
  showRanking(g, places);
  g.table.confirm = {.says = ConfirmSays::NextRound, .round = g.Round};
  giveFocus(g, "BW_confirm");
}

void EndOfGame(Game& g)
{
  TableFacts& t = g.table;
  for (int s = 1; s <= SeatCount; ++s) {
    t.moneyShown[s] = g.Money[s];
    t.moneyBesideName[s] = true;
  }

  // Seat 1 leads until a seat has more, so ties go to the lower seat number.
  int winner = 1;
  // Strict > keeps the lowest-numbered seat among those with the most money, and the next loop
  // marks later seats with equal money. With money 30, 50, 50, 20, seat 2 leads and seat 3 is
  // marked too; no earlier seat can tie, since it would have led.
  for (int s = 2; s <= SeatCount; ++s)
    if (g.Money[s] > g.Money[winner]) winner = s;
  g.winners = {};
  g.winners[winner] = true;
  for (int s = winner + 1; s <= SeatCount; ++s)
    if (g.Money[s] == g.Money[winner]) g.winners[s] = true;

  for (int s = 1; s <= SeatCount; ++s)
    if (g.winners[s]) noteInLog(g, {.event = LogEvent::Wins, .seat = s, .amount = g.Money[s]});
  clearStatus(g);
  for (int s = 1; s <= SeatCount; ++s)
    if (g.winners[s]) announceMore(g, {.kind = PhraseKind::Wins, .seat = static_cast<Int>(s)});
  closeHistory(g, g.winners);

  t.confirm = {.says = ConfirmSays::History};
  t.confirmOpen = true;
  giveFocus(g, "BW_confirm");
  g.setTurnState(TurnState::GameOver);
}

}  // namespace canvora
