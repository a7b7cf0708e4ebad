// The auction panel's words, as the player reads them, made from its facts.

#include <gtest/gtest.h>

#include "model/PanelWords.h"

using namespace canvora;

// Each PanelForm either gives a fixed text or fills in its artist, seat, amount or place. Fields a
// form does not use are ignored: the verbatim case carries kind 2, yet only its given text
// appears.
TEST(PanelWords, EachLineReadsAsTheGameWritesIt)
{
  struct Case {
    PanelLine line;
    const char* words;
  };
  // Seats 1, 2 and 4 read Axel, Beatrix and Doris, and artists 1, 2 and 5 read Ambrell, Tuvo and
  // Zephyl. Setting pair puts "Double " before the artist. A High line with amount 0 still names
  // the bidder, unlike HighNone. Place 1 gives 30 and place 3 gives 10.
  const Case cases[] = {
      {{.form = PanelForm::Verbatim, .kind = 2, .verbatim = "Enchère cachée"}, "Enchère cachée"},
      {{.form = PanelForm::Blank}, ""},
      {{.form = PanelForm::ArtistHeading}, "Artist"},
      {{.form = PanelForm::Artist, .artist = 2}, "Tuvo"},
      {{.form = PanelForm::Artist, .artist = 2, .pair = true}, "Double Tuvo"},
      {{.form = PanelForm::KindHeading}, "Auction Type"},
      {{.form = PanelForm::Kind, .kind = 2}, "Hidden Auction"},
      {{.form = PanelForm::Kind, .kind = 3}, "Fixed Price Auction"},
      {{.form = PanelForm::Kind, .kind = 4}, "Once Around Auction"},
      {{.form = PanelForm::Kind, .kind = 5}, "Open Auction"},
      {{.form = PanelForm::LoneDouble}, "Lone Double"},
      {{.form = PanelForm::SellerHeading}, "Seller:"},
      {{.form = PanelForm::Seller, .seat = 4}, "Seller: Doris"},
      {{.form = PanelForm::HighHeading}, "High:"},
      {{.form = PanelForm::HighLoneDouble}, "High: "},
      {{.form = PanelForm::HighToCome}, "High: ?"},
      {{.form = PanelForm::HighSealed}, "High: (?)"},
      {{.form = PanelForm::HighNone}, "High: None (0)"},
      {{.form = PanelForm::High, .seat = 2, .amount = 12}, "High: Beatrix (12)"},
      {{.form = PanelForm::High, .seat = 1, .amount = 0}, "High: Axel (0)"},
      {{.form = PanelForm::Price, .amount = 25}, "Price: 25"},
      {{.form = PanelForm::Free}, "High: Free"},
      {{.form = PanelForm::NoSingle, .artist = 1}, "No single Ambrell"},
      {{.form = PanelForm::Place, .artist = 2, .place = 1}, "30: Tuvo"},
      {{.form = PanelForm::Place, .artist = 5, .place = 3}, "10: Zephyl"},
  };
  for (const Case& c : cases) EXPECT_EQ(panelLineWords(c.line), c.words) << c.words;
}

TEST(PanelWords, ConfirmSaysWhatItsPressDoes)
{
  struct Case {
    ConfirmCaption caption;
    bool historyShown;
    const char* words;
  };
  // Only the History caption depends on historyShown, turning between Show and Hide; NextRound
  // writes its round number after "Round".
  const Case cases[] = {
      {{.says = ConfirmSays::ConfirmBid}, false, "Confirm Bid"},
      {{.says = ConfirmSays::ConfirmPrice}, false, "Confirm Price"},
      {{.says = ConfirmSays::Ok}, false, "OK"},
      {{.says = ConfirmSays::NextRound, .round = 3}, false, "Round 3"},
      {{.says = ConfirmSays::History}, false, "Show History"},
      {{.says = ConfirmSays::History}, true, "Hide History"},
  };
  for (const Case& c : cases) EXPECT_EQ(confirmWords(c.caption, c.historyShown), c.words) << c.words;
}

// The box shows what Doris typed over the amount, and nothing once the rules emptied it.
TEST(PanelWords, TheBidBoxShowsTheTypedTextOrTheAmount)
{
  // Typed text wins over the amount even when it reads differently, as "007" does for 7. Empty
  // typed text shows nothing although an amount of 0 is set, and with neither an amount nor typed
  // text the box is empty.
  EXPECT_EQ(bidBoxWords({.amount = 25, .typed = std::nullopt}), "25");
  EXPECT_EQ(bidBoxWords({.amount = 7, .typed = "007"}), "007");
  EXPECT_EQ(bidBoxWords({.amount = 0, .typed = ""}), "");
  EXPECT_EQ(bidBoxWords({.amount = std::nullopt, .typed = std::nullopt}), "");
}
