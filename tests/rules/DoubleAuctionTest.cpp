#include <gtest/gtest.h>

#include "model/LedgerWords.h"
#include "rules/DoubleAuction.h"
#include "rules/Events.h"
#include "rules/HandClicks.h"
#include "rules/SeatDisplays.h"
#include "rules/Turn.h"
#include "support/GameFixture.h"
#include "support/Shown.h"

using namespace canvora;

namespace {

// Card numbers used by the tests: two Ambrell doubles, two Ambrell singles and a Tuvo. As the
// captions below show, card 3's pair is sold as a Hidden Auction.
constexpr int AmbrellDouble = 1, OtherAmbrellDouble = 2, AmbrellHidden = 3, AmbrellOpen = 10, TuvoHidden = 15;

// Round 3, every card out of play but those given; seat `seller` has just offered the lone
// Ambrell double. The scripted seats complete it with a single of Ambrell when they hold one.
std::unique_ptr<Game> loneDouble(int seller, const std::vector<std::pair<int, Int>>& hands)
{
  auto g = fixture::quietRound(3);
  for (auto [card, seat] : hands) g->CardLoc[card] = seat;
  g->AucCard = AmbrellDouble;
  // The human seller's double starts at the EndedRound code. Any other seller's double carries
  // that seller's seat number.
  g->CardLoc[AmbrellDouble] = static_cast<Int>(seller == 4 ? Loc::EndedRound : seller);
  g->CurSeller = static_cast<Int>(seller);
  g->table.sellerMarked[seller] = true;
  // The seat displays are refreshed here, so captions and colours match the offer before
  // NeedASecondCard is called.
  updateSeatDisplays(*g);
  return g;
}

}  // namespace

TEST(LoneDouble, SeatsAreAskedClockwiseAndTheSellerKeepsIt)
{
  struct Case {
    const char* name;
    int seller;
    bool humanAskedBeforeTheEnd;
    Int keptCode;
    const char* status;
  };
  // keptCode is the seller's seat plus 4. For example, Clemens at seat 3 keeps the double under
  // code 7, and Doris at seat 4 keeps it under code 8.
  const Case cases[] = {
      {"Clemens: the human first, then Axel and Beatrix", 3, true, 7,
       "Clemens has received his lone double for free. Press confirm to continue."},
      {"Axel: Beatrix, Clemens, then the human", 1, true, 5,
       "Axel has received his lone double for free. Press confirm to continue."},
      {"Beatrix: Clemens, the human, then Axel", 2, true, 6,
       "Beatrix has received her lone double for free. Press confirm to continue."},
      {"the human's own: Axel, Beatrix, Clemens", 4, false, 8,
       "You receive your lone double for free. Press confirm to continue."},
  };
  for (const Case& c : cases) {
    // Nobody holds an Ambrell single; another seat's double of the artist is never a second card.
    auto g = loneDouble(c.seller, {{OtherAmbrellDouble, 2}, {TuvoHidden, 4}});
    // One call runs the whole clockwise questioning. It stops and waits in HumanMayComplete when
    // Doris's turn comes before the seller is reached again.
    NeedASecondCard(*g);
    if (c.humanAskedBeforeTheEnd) {
      ASSERT_EQ(g->GameState, State::HumanMayComplete) << c.name;
      EXPECT_EQ(fixture::shown(*g).status.caption, "Select a second Ambrell");
      EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "Lone Double");
      EXPECT_TRUE(takesInput(*g, "NoSecondCard"));
      // Doris declines. The seats after her are then asked, hold no single, and the seller keeps
      // the double.
      clickControl(*g, "NoSecondCard");
    }
    EXPECT_EQ(g->GameState, State::Settled) << c.name;
    EXPECT_EQ(g->CardLoc[AmbrellDouble], c.keptCode) << c.name;
    EXPECT_EQ(fixture::shown(*g).status.caption, c.status) << c.name;
    EXPECT_TRUE(fixture::shown(*g).BW_confirm.enabled);
    EXPECT_EQ(fixture::shown(*g).BW_confirm.caption, "Confirm Bid");
    // The free receipt is written to the seller's round-3 log.
    EXPECT_EQ(ledgerText(g->RoundLog[c.seller][3], 3), "Received lone double Ambrell for free.\r\n");
    EXPECT_FALSE(fixture::shown(*g).NoSecondCard.visible);
    // Nobody pays for a double kept this way, so every seat still holds its starting 100.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g->Money[s], 100);
  }
  // With Doris selling and no cards given out, nobody can complete. The panel shows the price as
  // Free and Doris as seller.
  auto human = loneDouble(4, {});
  NeedASecondCard(*human);
  EXPECT_EQ(fixture::shown(*human).AW_High.caption, "High: Free");
  EXPECT_EQ(fixture::shown(*human).AW_Seller.caption, "Seller: Doris");
}

TEST(LoneDouble, OnlyTheFirstSeatClockwiseCompletes)
{
  // Clockwise from Axel, Beatrix comes before Clemens. Her hidden single completes the pair, and
  // Clemens's open single and Tuvo stay in his hand.
  auto g = loneDouble(1, {{AmbrellHidden, 2}, {AmbrellOpen, 3}, {TuvoHidden, 3}});
  const std::string clemensCount = fixture::shown(*g).CardsInHandLbl[3].caption;
  NeedASecondCard(*g);
  EXPECT_EQ(g->CurSeller, 2);
  EXPECT_EQ(g->SecondCard, AmbrellHidden);
  EXPECT_TRUE(
      fixture::shown(*g).status.caption.starts_with("Axel plays a lone double Ambrell and Beatrix completes it. "))
      << fixture::shown(*g).status.caption;
  EXPECT_EQ(fixture::shown(*g).nameLbl[1].color, Colour::White);
  EXPECT_EQ(fixture::shown(*g).nameLbl[2].color, Colour::Red);
  EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "Double Ambrell");
  EXPECT_EQ(g->CardLoc[AmbrellOpen], 3);
  // Clemens's hand count must not change, because none of his cards was taken.
  EXPECT_EQ(fixture::shown(*g).CardsInHandLbl[3].caption, clemensCount);
}

TEST(LoneDouble, OnlySeatsHoldingASingleOfTheArtistAreAsked)
{
  auto g = loneDouble(1, {{OtherAmbrellDouble, 2}, {AmbrellOpen, 3}, {TuvoHidden, 2}});
  const fixture::ScriptedSeats seats = fixture::handOverScriptedSeats(*g);
  // Clemens is scripted to decline even though he holds a single, so the questioning goes on to
  // Doris.
  seats.seat[3]->completes = false;
  NeedASecondCard(*g);
  // Only Clemens is asked. Beatrix holds the other Ambrell double and a Tuvo, and neither can
  // complete the pair.
  EXPECT_EQ(*seats.asked, (std::vector<fixture::Question>{{"completion", 3}})) << "Beatrix holds only a double";
  EXPECT_EQ(g->GameState, State::HumanMayComplete);
}

TEST(LoneDouble, CompletionWithThreeSoldEndsTheRound)
{
  // Cards 4 to 6 were already bought this round by seats 1 to 3 (codes 5 to 7). Beatrix's
  // completion is what ends the round.
  auto g = loneDouble(1, {{AmbrellHidden, 2}, {4, 5}, {5, 6}, {6, 7}});
  NeedASecondCard(*g);
  EXPECT_EQ(g->CardLoc[AmbrellDouble], Loc::EndedRound);
  EXPECT_EQ(g->CardLoc[AmbrellHidden], Loc::EndedRound);
  EXPECT_TRUE(fixture::shown(*g).status.caption.ends_with("Beatrix completes it. This ends the round."));
  EXPECT_EQ(g->GameState, State::RoundValued);
  // Ending the round values it and moves Round from 3 to 4.
  EXPECT_EQ(g->Round, 4);
  EXPECT_EQ(g->ArtValue[1][3], 30);  // the pair counts for the ranking
  clickControl(*g, "BW_confirm");
  // On confirm, the next round begins with the seat after Beatrix, the completer, rather than
  // after Axel.
  EXPECT_EQ(g->CurSeller, 3) << "the seat after the completer sells first";
}

TEST(HumansDouble, SecondCardCancelAndGivingUp)
{
  auto g = loneDouble(4, {{AmbrellHidden, 4}, {OtherAmbrellDouble, 4}, {TuvoHidden, 4}});
  // The double is handed back to Doris and she is made seller. HoldAnAuction then leaves her in
  // HumanPicks with four cards.
  g->CardLoc[AmbrellDouble] = 4;
  g->CurSeller = 4;
  HoldAnAuction(*g);
  updateSeatDisplays(*g);
  ASSERT_EQ(g->GameState, State::HumanPicks);
  // Doris holds 1, 2, 3 and 15 in slots 1..4.
  doubleClickHand(*g, 1);
  ASSERT_EQ(g->GameState, State::HumanPicksSecond);
  EXPECT_EQ(fixture::shown(*g).status.caption, "Select a second Ambrell");
  EXPECT_EQ(fixture::shown(*g).CanSecond.left, fixture::shown(*g).myHand[1].left);
  EXPECT_EQ(fixture::shown(*g).CanSecond.top, fixture::shown(*g).myHand[1].top);
  // The double itself, a second double and a Tuvo are not valid second cards. Double-clicking them
  // leaves the choice open.
  for (int ignored : {1, 2, 4}) {  // the double itself, another double, another artist
    doubleClickHand(*g, ignored);
    EXPECT_EQ(g->GameState, State::HumanPicksSecond) << ignored;
  }
  // Cancel returns Doris to picking, clears AucCard and hides the button.
  clickControl(*g, "CanSecond");
  EXPECT_EQ(g->GameState, State::HumanPicks);
  EXPECT_EQ(g->AucCard, 0);
  EXPECT_FALSE(fixture::shown(*g).CanSecond.visible);

  doubleClickHand(*g, 1);
  fixture::dialogsOf(*g).answers.push_back(false);
  clickControl(*g, "NoSecondCard");
  EXPECT_EQ(g->GameState, State::HumanPicksSecond) << "No keeps the choice open";
  // Picking the single in slot 3 puts both cards on the block. The pair is sold under that
  // single's Hidden Auction.
  doubleClickHand(*g, 3);
  EXPECT_EQ(g->GameState, State::AwaitingBid);
  EXPECT_EQ(g->CardLoc[AmbrellDouble], Loc::HumanOnBlock);
  EXPECT_EQ(g->CardLoc[AmbrellHidden], Loc::HumanOnBlock);
  EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "Double Ambrell");
  EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "Hidden Auction");
  EXPECT_TRUE(fixture::shown(*g).BidPicDub.visible);
}

TEST(LoneDouble, TheHumanCompletesAnotherSeatsDouble)
{
  // Doris is asked first after Clemens, and after the seats before her decline otherwise.
  for (const int seller : {3, 1, 2}) {
    // Beatrix holds the other Ambrell double, which never counts as a second card, so every seller
    // reaches Doris.
    auto g = loneDouble(seller, {{AmbrellHidden, 4}, {TuvoHidden, 4}, {OtherAmbrellDouble, 2}});
    NeedASecondCard(*g);
    ASSERT_EQ(g->GameState, State::HumanMayComplete) << "seller " << seller;
    // Doris holds 3 and 15 in slots 1 and 2; the Tuvo is no second card.
    doubleClickHand(*g, 2);
    EXPECT_EQ(g->GameState, State::HumanMayComplete) << "seller " << seller;
    doubleClickHand(*g, 1);
    // Completing makes Doris the seller of the pair, and the colours move from the original seller
    // to her.
    EXPECT_EQ(g->CurSeller, HumanSeat) << "seller " << seller;
    EXPECT_EQ(g->SecondCard, AmbrellHidden);
    EXPECT_EQ(g->CardLoc[AmbrellDouble], Loc::HumanOnBlock);
    EXPECT_EQ(g->CardLoc[AmbrellHidden], Loc::HumanOnBlock);
    EXPECT_EQ(fixture::shown(*g).nameLbl[seller].color, Colour::White) << "seller " << seller;
    EXPECT_EQ(fixture::shown(*g).nameLbl[HumanSeat].color, Colour::Red);
    // The pair is sold as the second card's kind, with Doris selling.
    EXPECT_EQ(g->GameState, State::AwaitingBid);
    EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "Double Ambrell");
    EXPECT_EQ(fixture::shown(*g).AW_AucType.caption, "Hidden Auction");
    EXPECT_EQ(fixture::shown(*g).AW_Seller.caption, "Seller: Doris");
    EXPECT_FALSE(fixture::shown(*g).NoSecondCard.visible);
    // Completion itself costs nothing, so money is untouched until the auction runs.
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(g->Money[s], 100);
  }
}

TEST(LoneDouble, EarlierSeatsMayCompleteAfterTheHumanDeclines)
{
  struct Case {
    const char* name;
    int seller;
    std::vector<std::pair<int, Int>> hands;
    int completer, second;
  };
  // The clockwise order after the seller decides this. For example, after Clemens the order is
  // Doris, Axel, Beatrix, so Axel completes before Beatrix. After Beatrix the order is Clemens,
  // Doris, Axel.
  const Case cases[] = {
      {"after Clemens: Doris declines, Axel completes", 3, {{AmbrellHidden, 1}, {AmbrellOpen, 2}}, 1, AmbrellHidden},
      {"after Clemens: Doris and Axel decline, Beatrix completes",
       3,
       {{AmbrellOpen, 2}, {TuvoHidden, 1}},
       2,
       AmbrellOpen},
      {"after Beatrix: Clemens holds none, Doris declines, Axel completes", 2, {{AmbrellHidden, 1}}, 1, AmbrellHidden},
  };
  for (const Case& c : cases) {
    auto hands = c.hands;
    // Card 4 gives Doris a single, so she is asked. She declines, which lets a later seat
    // complete.
    hands.push_back({4, 4});  // Doris's own Ambrell single, which she keeps
    auto g = loneDouble(c.seller, hands);
    NeedASecondCard(*g);
    ASSERT_EQ(g->GameState, State::HumanMayComplete) << c.name;
    clickControl(*g, "NoSecondCard");
    EXPECT_EQ(g->CurSeller, c.completer) << c.name;
    EXPECT_EQ(g->SecondCard, c.second) << c.name;
    // Declining leaves Doris's own single in her hand.
    EXPECT_EQ(g->CardLoc[4], HumanSeat) << c.name;
    const std::string expectedStart = std::string(SeatName[c.seller]) + " plays a lone double Ambrell and " +
                                      std::string(SeatName[c.completer]) + " completes it. ";
    EXPECT_TRUE(fixture::shown(*g).status.caption.starts_with(expectedStart))
        << c.name << ": " << fixture::shown(*g).status.caption;
    EXPECT_EQ(fixture::shown(*g).nameLbl[c.seller].color, Colour::White) << c.name;
    EXPECT_EQ(fixture::shown(*g).nameLbl[c.completer].color, Colour::Red) << c.name;
    EXPECT_EQ(fixture::shown(*g).AW_ArtName.caption, "Double Ambrell") << c.name;
    EXPECT_FALSE(fixture::shown(*g).NoSecondCard.visible) << c.name;
  }
}

// Doris is asked for a second card she cannot give: the status line still asks, the panel
// says why she cannot, and No Second Card has the focus so that one key declines. Holding
// one, the panel and the focus are as before.
TEST(LoneDouble, DorisWithoutASingleIsToldAndNoSecondCardHasTheFocus)
{
  struct Case {
    const char* name;
    std::vector<std::pair<int, Int>> hands;
    const char* high;
    bool focusOnNoSecondCard;
  };
  const Case cases[] = {
      {"only another Ambrell double and a Tuvo", {{OtherAmbrellDouble, 4}, {TuvoHidden, 4}}, "No single Ambrell", true},
      {"no card at all", {}, "No single Ambrell", true},
      {"an Ambrell single", {{AmbrellHidden, 4}, {TuvoHidden, 4}}, "High: ", false},
  };
  for (const Case& c : cases) {
    auto g = loneDouble(3, c.hands);
    // The focus is put on BW_confirm first, so the test can see whether NeedASecondCard moves it.
    g->table.focus = "BW_confirm";
    NeedASecondCard(*g);
    ASSERT_EQ(g->GameState, State::HumanMayComplete) << c.name;
    EXPECT_EQ(fixture::shown(*g).status.caption, "Select a second Ambrell") << c.name;
    EXPECT_EQ(fixture::shown(*g).AW_High.caption, c.high) << c.name;
    EXPECT_EQ(fixture::shown(*g).focus == "NoSecondCard", c.focusOnNoSecondCard) << c.name;
    ASSERT_TRUE(takesInput(*g, "NoSecondCard")) << c.name;
    clickControl(*g, "NoSecondCard");
    // After Doris declines, Axel and Beatrix hold nothing to complete with, so Clemens keeps the
    // double.
    EXPECT_EQ(g->GameState, State::Settled) << c.name << ": Clemens keeps it";
  }
}
