#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "model/Game.h"
#include "model/ScriptedOutside.h"

using namespace canvora;

// A game nobody handed its outside world must not quietly play with a script: each part
// fails on first use, naming itself, and works once handed over.
TEST(Game, APartNobodyHandedOverFailsOnFirstUse)
{
  Game g;
  struct Use {
    std::function<void()> use;
    std::string fault;
  };
  const Use uses[] = {
      {[&] { g.dialogs->message("Cannot bid above 30"); }, "the game was handed no message boxes"},
      {[&] { g.shell->openRulesText(); }, "the game was handed no way to open the rules text"},
      {[&] { g.clock->shortDate(); }, "the game was handed no clock"},
  };
  for (const Use& u : uses) {
    try {
      u.use();
      ADD_FAILURE() << "no fault for " << u.fault;
    } catch (const std::logic_error& e) {
      EXPECT_EQ(e.what(), u.fault);
    }
  }

  const ScriptedOutside outside = handOverScriptedOutside(g);
  for (const Use& u : uses) EXPECT_NO_THROW(u.use()) << u.fault;
  ASSERT_EQ(outside.dialogs.shown.size(), 1u);
  EXPECT_EQ(outside.dialogs.shown[0].text, "Cannot bid above 30");
  EXPECT_EQ(outside.shell.launched.size(), 1u);
  EXPECT_EQ(g.clock->shortDate(), "2000-01-01");
}
