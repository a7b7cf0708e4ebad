#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/AuctionKinds.h"
#include "model/Catalogue.h"

using namespace canvora;

// The numbers stand in the catalogue, the dump and the saves: they never move.
TEST(AuctionKinds, KeepTheirNumbers)
{
  const std::pair<AuctionKind, int> cases[] = {{AuctionKind::Double, 1},
                                               {AuctionKind::Hidden, 2},
                                               {AuctionKind::FixedPrice, 3},
                                               {AuctionKind::OnceAround, 4},
                                               {AuctionKind::Open, 5}};
  for (auto [kind, number] : cases) {
    EXPECT_EQ(kindNumber(kind), number);
    EXPECT_EQ(auctionKindNumbered(number), kind) << number;
  }
  for (const int none : {-1, 0, AuctionKindCount + 1}) EXPECT_FALSE(auctionKindNumbered(none).has_value()) << none;
}

// Every kind's home answers for it, and no two kinds answer alike: a kind added with a word
// missing, or one copied from another kind, is caught here.
TEST(AuctionKinds, EveryKindsHomeNamesItOnItsOwn)
{
  std::set<int> numbers;
  std::set<std::string> faces, hands, panels, logs, reports;
  int lotKinds = 0;
  for (AuctionKind kind : AllAuctionKinds) {
    const AuctionKindHome home = homeOf(kind);
    SCOPED_TRACE(translated(home.handWord));
    EXPECT_TRUE(numbers.insert(kindNumber(kind)).second);
    EXPECT_EQ(isLotKind(kind), kindNumber(kind) >= FirstLotKindNumber) << "saves read the lot kinds as one range";
    const std::string face = translated(home.faceWord), hand = translated(home.handWord);
    const std::string panel = translated(home.panelLine), log = translated(home.logWords);
    EXPECT_FALSE(face.empty());
    EXPECT_LE(face.size(), 7u) << "the card face's band holds one short word";
    EXPECT_TRUE(faces.insert(face).second);
    EXPECT_TRUE(hands.insert(hand).second);
    EXPECT_TRUE(hand.starts_with(face)) << "the face says the hand word's beginning";
    if (!isLotKind(kind)) {
      EXPECT_TRUE(panel.empty() && log.empty()) << "no lot of its own, nothing to name";
      continue;
    }
    ++lotKinds;
    EXPECT_TRUE(panels.insert(panel).second);
    EXPECT_TRUE(logs.insert(log).second);
    EXPECT_TRUE(reports.insert(std::string(home.reportName)).second);
    EXPECT_FALSE(panel.empty() || log.empty() || home.reportName.empty());
  }
  EXPECT_EQ(*numbers.begin(), 1);
  EXPECT_EQ(*numbers.rbegin(), AuctionKindCount) << "numbered 1..AuctionKindCount without a gap";
  EXPECT_EQ(lotKinds, AuctionKindCount - 1) << "only the double is sold as its partner's kind";
}

// Every kind the deck holds can be told apart on a card face and put up as a lot.
TEST(AuctionKinds, TheDeckDealsEveryKind)
{
  std::set<AuctionKind> dealt;
  for (int n = 1; n <= CardCount; ++n) dealt.insert(auctionKindOf(n));
  EXPECT_EQ(dealt.size(), AllAuctionKinds.size());
}
