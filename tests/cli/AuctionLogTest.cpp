// The auction log tells what play decided: read back over whole autoplayed games, every lot
// ends in the sale the one transfer of money recorded, each kind of auction in the steps
// that led to it, and each round's end in the money the bank paid.

#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "model/Catalogue.h"
#include "model/RuleNumbers.h"
#include "players/Autopilot.h"
#include "players/HeadlessGame.h"
#include "rules/AuctionLogWriter.h"
#include "rules/Events.h"

namespace canvora::cli {
namespace {

// Seeding comes before the new-game click so everything the game draws once play starts follows
// from the seed. A failed click or autoplay is recorded against the test, but the game is still
// returned so callers can go on reading it.
std::unique_ptr<Game> playedGame(std::uint64_t seed)
{
  auto g = headlessGame();
  g->random->seed(seed);
  EXPECT_EQ(clickControl(*g, "menuStartNewGame"), InputResult::Handled);
  EXPECT_TRUE(autoplay(*g)) << "seed " << seed;
  return g;
}

// One lot as the log tells it: the offer, what followed, and the sale that ended it.
struct LotStory {
  // offer is the Offer entry, steps are every entry logged between it and the Sold entry, and sale
  // is that Sold entry.
  LogEntry offer;
  std::vector<LogEntry> steps;
  LogEntry sale;
};

// Walks the log once with at most one lot open. An Offer opens a lot, a Sold closes it and appends
// it, and any other entry counts only while a lot is open. So round ends, payouts and lone doubles
// between lots never reach a story.
std::vector<LotStory> lotStories(const AuctionLog& log)
{
  std::vector<LotStory> out;
  std::optional<LotStory> open;
  for (const LogEntry& e : log) {
    if (e.event == LogEvent::Offer) {
      // After the failure is reported, the earlier open lot is replaced and never reaches the
      // result.
      EXPECT_FALSE(open) << logLine(e) << " while another lot is up";
      open = LotStory{e, {}, {}};
    } else if (e.event == LogEvent::Sold) {
      EXPECT_TRUE(open) << logLine(e) << " with no lot offered";
      // Skipping here keeps a stray Sold from dereferencing an empty optional.
      if (!open) continue;
      open->sale = e;
      out.push_back(*open);
      open.reset();
    } else if (open) {
      open->steps.push_back(e);
    }
  }
  // A log that ends with a lot still open is reported, and that unfinished lot is left out of the
  // result.
  EXPECT_FALSE(open) << "a lot offered and never sold";
  return out;
}

// Keeps log order, so front() and back() of the result are the first and last such step.
std::vector<LogEntry> stepsOf(const LotStory& lot, LogEvent event)
{
  std::vector<LogEntry> out;
  for (const LogEntry& e : lot.steps)
    if (e.event == event) out.push_back(e);
  return out;
}

// Checks one lot's steps against its sale by the rules of its kind; names what is wrong.
std::string storyFault(const LotStory& lot)
{
  const LogEntry& sale = lot.sale;
  const int seller = lot.offer.seat;
  // The buyer is the seller itself, so the lot stayed with the seat that offered it.
  const bool kept = sale.seat == seller;
  // These checks hold for every kind and run before the kind is even looked up.
  if (sale.seller != seller) return "sold by another seat than offered it";
  if (sale.artist != lot.offer.artist || sale.paintings != lot.offer.paintings) return "sold another lot";
  // The offer stores its kind as a number; nullopt here means the number names no kind.
  const std::optional<AuctionKind> kind = auctionKindNumbered(lot.offer.kind);
  if (!kind) return "offered at no auction kind";
  switch (*kind) {
    case AuctionKind::Hidden: {
      const auto bids = stepsOf(lot, LogEvent::SealedBid);
      // Exactly SeatCount sealed bids, and they must be the lot's only steps.
      if (bids.size() != SeatCount || bids.size() != lot.steps.size()) return "not four sealed bids alone";
      // From the seller on, the first strictly highest bid wins; nobody above 0, the seller keeps it.
      LogEntry best{.seat = seller};
      // Because the comparison is strict, ties keep the earlier bid. Example: from seller 2, the
      // bids 2:10, 3:15, 4:15, 1:5 leave seat 3 as the buyer at 15.
      for (const LogEntry& b : bids)
        if (b.amount > best.amount) best = b;
      // This is checked so that "earlier" in the tie rule means nearer to the seller.
      if (bids.front().seat != seller) return "sealed bids not read from the seller on";
      if (sale.seat != best.seat || sale.amount != best.amount) return "not sold to the best sealed bid";
      return {};
    }
    case AuctionKind::FixedPrice: {
      const auto price = stepsOf(lot, LogEvent::SetsPrice);
      // Exactly one SetsPrice entry, and it must be the seller's.
      if (price.size() != 1 || price[0].seat != seller) return "the price not set once by the seller";
      if (sale.amount != price[0].amount) return "sold at another price than set";
      const auto declined = stepsOf(lot, LogEvent::Declines);
      // Apart from the price, every step must be a Declines entry.
      if (declined.size() + 1 != lot.steps.size()) return "more than the price and who declined";
      // A seat that declined cannot be the buyer, and the seller never appears among the
      // decliners.
      for (const LogEntry& d : declined)
        if (d.seat == sale.seat || d.seat == seller) return "sold to a seat that declined, or the seller declined";
      // Every other seat declined before the seller must keep its own painting.
      if (kept && declined.size() != SeatCount - 1) return "kept with a buyer not asked";
      return {};
    }
    case AuctionKind::OnceAround: {
      const auto bids = stepsOf(lot, LogEvent::Bids);
      // Each seat takes exactly one turn, either a bid or a pass, and nothing else is logged.
      if (bids.size() + stepsOf(lot, LogEvent::Passes).size() != SeatCount || lot.steps.size() != SeatCount)
        return "not one turn for each seat";
      if (lot.steps.back().seat != seller) return "the seller does not bid last";
      // Bids must rise strictly: 5, 8, 12 passes, while 5, 5 fails.
      for (std::size_t i = 1; i < bids.size(); ++i)
        if (bids[i].amount <= bids[i - 1].amount) return "a bid not above the one before";
      // With no bids, the only outcome accepted is the seller keeping the lot for 0; the empty
      // string means no fault.
      if (bids.empty()) return kept && sale.amount == 0 ? "" : "sold with nobody bidding";
      // Bids rise, so the last bid is the highest and must be the sale.
      if (sale.seat != bids.back().seat || sale.amount != bids.back().amount) return "not sold to the last bid";
      return {};
    }
    case AuctionKind::Open: {
      const auto opens = stepsOf(lot, LogEvent::Opens);
      // The size check runs first, so front() is reached only when there is at least one step.
      if (opens.size() != 1 || lot.steps.front().event != LogEvent::Opens) return "not opened once, first";
      const auto high = stepsOf(lot, LogEvent::HighBid);
      // At price 0 there must be no HighBid entry, and the seller must keep the lot.
      if (sale.amount == 0) return high.empty() && kept ? "" : "a high bid for nothing, or a buyer";
      // Exactly one HighBid entry, and it must be the lot's final step.
      if (high.size() != 1 || lot.steps.back() != high[0]) return "no final high bid last";
      if (high[0].seat != sale.seat || high[0].amount != sale.amount) return "the final high bid is not the price";
      const auto bids = stepsOf(lot, LogEvent::Bids);
      // The price reached is the last Bids amount, or the opening amount when nobody bid after the
      // opening. This is not compared when the buyer is HumanSeat.
      const int reached = bids.empty() ? opens[0].amount : bids.back().amount;
      if (sale.seat != HumanSeat && reached != sale.amount) return "the leader's last bid is not the price";
      return {};
    }
    // A Double falls through to the final return, so a lot offered as a Double is reported as a
    // fault.
    case AuctionKind::Double: break;
  }
  return "offered at no auction kind";
}

TEST(AuctionLog, EveryLotEndsInTheSaleRecordedAndEachKindInItsOwnSteps)
{
  // Sized one past AuctionKindCount so that kind numbers up to AuctionKindCount index the arrays
  // directly.
  std::array<int, 1 + AuctionKindCount> settled{}, soldToDoris{}, soldToOthers{};
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto g = playedGame(seed);
    const std::vector<LotStory> lots = lotStories(g->auctionLog);
    // The pairing below is by index, so a count mismatch ends the test rather than comparing the
    // wrong lots.
    ASSERT_EQ(lots.size(), g->purchases.size()) << "seed " << seed;
    for (std::size_t i = 0; i < lots.size(); ++i) {
      const LogEntry& sale = lots[i].sale;
      const Purchase& p = g->purchases[i];
      // The sale entry must rebuild the recorded Purchase field for field: round, buyer, seller,
      // artist, paintings, price.
      EXPECT_EQ((Purchase{sale.round, sale.seat, sale.seller, sale.artist, sale.paintings, sale.amount}), p)
          << "seed " << seed << " lot " << i;
      EXPECT_EQ(lots[i].offer.round, p.round);
      const std::string fault = storyFault(lots[i]);
      EXPECT_EQ(fault, "") << "seed " << seed << ": " << logLine(lots[i].offer) << " " << logLine(sale);
      ++settled[lots[i].offer.kind];
      // The ternary picks which counter array gets incremented.
      ++(sale.seat == HumanSeat ? soldToDoris : soldToOthers)[lots[i].offer.kind];
    }
  }
  // Over all 60 seeds, every lot kind must have been sold at least once to HumanSeat and at least
  // once to another seat.
  for (AuctionKind kind : AllAuctionKinds) {
    if (!isLotKind(kind)) continue;
    EXPECT_GT(soldToDoris[kindNumber(kind)], 0) << translated(homeOf(kind).logWords);
    EXPECT_GT(soldToOthers[kindNumber(kind)], 0) << translated(homeOf(kind).logWords);
  }
}

// A lone double goes round the table until a seat adds a painting, which then offers the
// pair, or comes back to its seller for free.
TEST(AuctionLog, ALoneDoubleGoesRoundUntilCompletedOrKept)
{
  int completed = 0, keptFree = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto g = playedGame(seed);
    const AuctionLog& log = g->auctionLog;
    for (std::size_t i = 0; i < log.size(); ++i) {
      if (log[i].event != LogEvent::LoneDouble) continue;
      const int seller = log[i].seat;
      int asked = seller;
      std::size_t j = i + 1;
      for (; j < log.size() && log[j].event == LogEvent::NoSecond; ++j) {
        // Seats are numbered 1 to SeatCount and wrap around: with four seats, 4 goes to 1 and 2
        // goes to 3.
        asked = asked % SeatCount + 1;
        EXPECT_EQ(log[j].seat, asked) << "seed " << seed << ": asked out of turn";
      }
      // A LoneDouble entry must always be followed by the entry that ends it.
      ASSERT_LT(j, log.size());
      const LogEntry& end = log[j];
      if (end.event == LogEvent::KeepsFree) {
        ++keptFree;
        EXPECT_EQ(end.seat, seller);
        EXPECT_EQ(j - i - 1, static_cast<std::size_t>(SeatCount - 1))
            << "seed " << seed << ": kept with seats not asked";
        continue;
      }
      ASSERT_EQ(end.event, LogEvent::AddsSecond) << "seed " << seed << ": " << logLine(end);
      // The seat that completes the double is the one after the last seat that declined.
      EXPECT_EQ(end.seat, asked % SeatCount + 1);
      EXPECT_EQ(end.artist, log[i].artist);
      ++completed;
      ASSERT_LT(j + 1, log.size());
      const LogEntry& next = log[j + 1];
      if (next.event == LogEvent::RoundEnds) {  // the fifth painting of its artist
        EXPECT_EQ(static_cast<RoundEndCause>(next.cause), RoundEndCause::DoubleCompleted) << "seed " << seed;
        EXPECT_EQ(next.seat, end.seat);
        EXPECT_EQ(next.artist, end.artist);
        continue;
      }
      // If the round does not end, the completer must at once offer the pair as a two-painting
      // lot.
      EXPECT_EQ(next.event, LogEvent::Offer);
      EXPECT_EQ(next.seat, end.seat) << "seed " << seed << ": the pair offered by another than its completer";
      EXPECT_EQ(next.paintings, 2);
    }
  }
  // Across the seeds, both endings of a lone double must occur.
  EXPECT_GT(completed, 0);
  EXPECT_GT(keptFree, 0);
}

// Each seat ends with its 100, less what it paid for lots, plus what it sold them for and
// what the bank paid it at the rounds' ends as the log tells; each round's end tells what
// ended it, the places at the bank's payouts and what every seat was paid.
TEST(AuctionLog, RoundEndsAgreeWithTheMoneyPaid)
{
  // Counts round ends by cause number, sized so that RoundEndCauseCount itself is a valid index.
  std::array<int, RoundEndCauseCount + 1> causes{};
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    const auto g = playedGame(seed);
    // Index 0 is unused, and each numbered seat starts at 100.
    std::array<long, SeatCount + 1> money{0, 100, 100, 100, 100};
    for (const Purchase& p : g->purchases) {
      // The buyer always pays. A seat keeping its own lot receives nothing back, so a kept lot
      // costs its full price.
      money[p.buyer] -= p.price;
      if (p.seller != p.buyer) money[p.seller] += p.price;
    }
    int roundsEnded = 0, winners = 0;
    // Counts paintings bought per artist in the current round; it is reset at each round end.
    std::array<int, ArtistCount + 1> bought{};  // this round's, by artist
    const AuctionLog& log = g->auctionLog;
    for (std::size_t i = 0; i < log.size(); ++i) {
      const LogEntry& e = log[i];
      if (e.event == LogEvent::Sold) bought[e.artist] += e.paintings;
      if (e.event == LogEvent::KeepsFree) ++bought[e.artist];
      if (e.event == LogEvent::RoundEnds) {
        // The painting or the two that ended the round were the artist's fifth.
        const auto cause = static_cast<RoundEndCause>(e.cause);
        ASSERT_NE(cause, RoundEndCause::Untold) << "seed " << seed;
        // Paintings already bought plus the ones that ended the round must make five. For example,
        // four sold plus a fifth offered gives 5, and three sold plus a completed double of two
        // gives 5.
        if (causeNamesSeat(cause))
          EXPECT_EQ(bought[e.artist] + (cause == RoundEndCause::FifthOffered ? 1 : 2), 5)
              << "seed " << seed << ": " << logLine(e);
        else
          EXPECT_EQ(e.seat + e.artist, 0) << logLine(e);
        ++causes[e.cause];
        bought = {};
      }
      // Paid entries add the bank's payouts; together with the purchases above, they must rebuild
      // the final Money.
      if (e.event == LogEvent::Paid) money[e.seat] += e.amount;
      if (e.event == LogEvent::Wins) {
        ++winners;
        EXPECT_TRUE(g->winners[e.seat]);
        // A winner's logged amount is its final Money.
        EXPECT_EQ(e.amount, g->Money[e.seat]);
      }
      if (e.event != LogEvent::RoundEnds) continue;
      // Round ends must arrive numbered 1, 2, 3 and so on, in order.
      EXPECT_EQ(e.round, ++roundsEnded);
      std::size_t j = i + 1;
      // The Place entries that follow are numbered from 1. Each must agree with PayoutOfPlace,
      // with the ArtValue for that round, and with runningTotal.
      for (int place = 1; j < log.size() && log[j].event == LogEvent::Place; ++j, ++place) {
        EXPECT_EQ(log[j].place, place);
        EXPECT_EQ(log[j].amount, PayoutOfPlace[place]);
        EXPECT_EQ(log[j].amount, g->ArtValue[log[j].artist][e.round]);
        EXPECT_EQ(log[j].total, runningTotal(*g, log[j].artist, e.round));
      }
      // j carries on after the places, so exactly SeatCount Paid entries must follow, in seat
      // order, for the same round.
      for (int s = 1; s <= SeatCount; ++s, ++j) {
        ASSERT_LT(j, log.size());
        EXPECT_EQ(log[j].event, LogEvent::Paid) << "seed " << seed;
        EXPECT_EQ(log[j].seat, s);
        EXPECT_EQ(log[j].round, e.round);
      }
    }
    EXPECT_EQ(roundsEnded, RoundCount) << "seed " << seed;
    EXPECT_GE(winners, 1);
    // Purchases plus payouts must reach each seat's final Money.
    for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(money[s], g->Money[s]) << "seed " << seed << " seat " << s;
  }
  // Over all seeds, at least one round must have ended by the fifth painting being offered.
  EXPECT_GT(causes[static_cast<int>(RoundEndCause::FifthOffered)], 0);
}

TEST(AuctionLog, NewGameStartsAFreshLog)
{
  const auto g = playedGame(7);
  const std::size_t played = g->auctionLog.size();
  ASSERT_EQ(clickControl(*g, "menuStartNewGame"), InputResult::Handled);
  // A fresh game's log holds only its opening entries: all from round 1, with no Wins, and fewer
  // than the finished game had.
  EXPECT_LT(g->auctionLog.size(), played);
  for (const LogEntry& e : g->auctionLog) {
    EXPECT_EQ(e.round, 1) << logLine(e);
    EXPECT_NE(e.event, LogEvent::Wins);
  }
}

TEST(AuctionLog, ReadsAsOneLineOfPlainEnglishEach)
{
  struct Case {
    LogEntry entry;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{.event = LogEvent::Offer,
        .round = 2,
        .seat = 2,
        .artist = 2,
        .kind = kindNumber(AuctionKind::Open),
        .paintings = 1},
       "Round 2. Beatrix offers Tuvo, open auction."},
      {{.event = LogEvent::Offer,
        .round = 3,
        .seat = 4,
        .artist = 5,
        .kind = kindNumber(AuctionKind::Hidden),
        .paintings = 2},
       "Round 3. Doris offers two paintings by Zephyl, hidden auction."},
      {{.event = LogEvent::Opens, .seat = 1, .amount = 12}, "Axel opens at 12."},
      {{.event = LogEvent::Opens, .seat = 3, .amount = 0}, "Nobody opens the bidding."},
      {{.event = LogEvent::HighBid, .seat = 3, .amount = 30}, "Clemens holds the high bid at 30."},
      {{.event = LogEvent::Passes, .seat = 4}, "Doris passes."},
      {{.event = LogEvent::SealedBid, .seat = 1, .amount = 0}, "Axel's sealed bid: 0."},
      {{.event = LogEvent::Sold, .seat = 3, .artist = 1, .paintings = 1, .amount = 30, .seller = 2},
       "Sold to Clemens for 30."},
      {{.event = LogEvent::Sold, .seat = 2, .artist = 1, .paintings = 1, .amount = 0, .seller = 2},
       "Not sold: Beatrix keeps it."},
      {{.event = LogEvent::Sold, .seat = 4, .artist = 1, .paintings = 1, .amount = 9, .seller = 4},
       "Not sold to another: Doris pays the bank 9 to keep it."},
      {{.event = LogEvent::LoneDouble, .round = 1, .seat = 1, .artist = 3},
       "Round 1. Axel offers a lone double Marisel and asks for a second Marisel."},
      {{.event = LogEvent::Place, .round = 2, .artist = 4, .amount = 20, .place = 2, .total = 50},
       "Dervik places second: 20 this round, 50 a painting."},
      {{.event = LogEvent::Paid, .seat = 2, .paintings = 1, .amount = 30}, "Beatrix is paid 30 for 1 painting."},
      {{.event = LogEvent::Paid, .seat = 2}, "Beatrix is paid nothing."},
      {{.event = LogEvent::RoundEnds, .round = 3}, "Round 3 ends."},  // from a kept game of format 3
      {{.event = LogEvent::RoundEnds, .round = 3, .cause = static_cast<int>(RoundEndCause::HandsEmpty)},
       "Round 3 ends: nobody holds a card."},
      {{.event = LogEvent::RoundEnds, .round = 2, .seat = 3, .artist = 1, .cause = 1},
       "Round 2 ends: Clemens offers the fifth Ambrell."},
      // A kept game's entry names checked on load; a line is still made of names out of range.
      {{.event = LogEvent::Bids, .seat = 9, .amount = 3}, "? bids 3."},
  };
  // Each entry must render to exactly its expected line.
  for (const Case& c : cases) EXPECT_EQ(logLine(c.entry), c.line);
}

// `log` prints the lines of the game's log, the last naming the winner.
TEST(AuctionLog, TheDriverPrintsTheLog)
{
  std::ostringstream out, err;
  Driver driver(out, err);
  // The seeded script plays a whole game, then prints the log to out.
  std::istringstream script("seed 5\nnewgame\nautoplay\nlog\n");
  ASSERT_EQ(driver.run(script), ExitCode::Ok) << err.str();
  std::vector<std::string> printed;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) printed.push_back(line);
  // One printed line per log entry. The first line starts with "Round 1. ", found by rfind at
  // position 0, and the last line names the winner.
  ASSERT_EQ(printed.size(), driver.game().auctionLog.size());
  EXPECT_EQ(printed.front().rfind("Round 1. ", 0), 0u) << printed.front();
  EXPECT_NE(printed.back().find(" wins with "), std::string::npos) << printed.back();
}

}  // namespace
}  // namespace canvora::cli
