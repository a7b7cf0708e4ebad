/*
 * Checks the board that initialBoard builds before any game. It compares a sample of controls
 * against their expected place, size, visibility, enabled flag and caption, and checks two menu
 * entries. It also checks that forEachControl never reaches two controls under one name. Controls
 * are looked up by indexed names such as "myHand(17)" and by dotted names inside the About form.
 */
#include <gtest/gtest.h>

#include <set>

#include "model/Board.h"

using namespace canvora;

TEST(Board, InitialPlacesOfListedControls)
{
  Board b = initialBoard();
  struct Case {
    const char* name;
    int left, top, width, height;
    bool visible, enabled;
    const char* caption;
  };
  // Hand slots, bought-card labels and History start hidden, while BidBox and BW_confirm start
  // shown but disabled; status begins at a negative left edge.
  const Case cases[] = {
      {"nameLbl(1)", 32, 48, 145, 33, true, true, "Axel"},
      {"nameLbl(4)", 200, 408, 161, 33, true, true, "Doris"},
      {"myHand(17)", 480, 504, 49, 49, false, true, ""},
      {"myHand(2)", 32, 560, 49, 49, false, true, ""},
      {"Label4", 336, 96, 105, 25, true, true, "Marisel"},
      {"ValueLbl(20)", 560, 376, 105, 25, true, true, ""},
      {"SoldLbl(1)", 112, 120, 53, 17, false, true, ""},
      {"WorthLbl(5)", 612, 120, 53, 17, false, true, ""},
      {"b(3)", 392, 40, 49, 49, false, true, ""},
      {"CardsBoughtLbl(20)", 368, 448, 41, 33, false, true, ""},
      {"BidBox", 584, 501, 57, 38, true, false, "0"},
      {"BW_confirm", 568, 552, 89, 49, true, false, "Confirm Bid"},
      {"CanSecond", 472, 424, 49, 49, false, true, "Cancel Double"},
      {"status", -8, 616, 793, 33, true, true, ""},
      {"History", 120, 136, 537, 129, false, true, ""},
      {"frmAbout.cmdOK", 283, 175, 84, 23, true, true, "OK"},
  };
  for (const Case& c : cases) {
    const Control* control = findControl(b, c.name);
    // This is asserted rather than expected, so a missing name stops before the null control is
    // read.
    ASSERT_NE(control, nullptr) << c.name;
    EXPECT_EQ(control->left, c.left) << c.name;
    EXPECT_EQ(control->top, c.top) << c.name;
    EXPECT_EQ(control->width, c.width) << c.name;
    EXPECT_EQ(control->height, c.height) << c.name;
    EXPECT_EQ(control->visible, c.visible) << c.name;
    EXPECT_EQ(control->enabled, c.enabled) << c.name;
    EXPECT_EQ(control->caption, c.caption) << c.name;
  }
  EXPECT_EQ(b.menuStartNewGame.shortcut, "F5");
  EXPECT_EQ(b.mnuRunReadme.caption, "&How to play Canvora");
}

TEST(Board, EveryControlHasOneUniqueName)
{
  Board b = initialBoard();
  std::set<std::string> names;
  int count = 0;
  forEachControl(b, [&](const std::string& name, Control&) {
    names.insert(name);
    ++count;
  });
  // Fewer distinct names than visits means two controls share a name; an unknown name must give
  // null.
  EXPECT_EQ(names.size(), static_cast<std::size_t>(count));
  EXPECT_EQ(findControl(b, "Nothing"), nullptr);
}
