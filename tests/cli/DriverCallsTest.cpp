// The driver's calls of the network and the evaluator print what the procedures return.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Driver.h"
#include "Reals.h"
#include "ai/HandEvaluator.h"
#include "ai/Network.h"
#include "players/ComputerSeat.h"
#include "rules/Lifecycle.h"
#include "support/GameFixture.h"

using namespace canvora;
using cli::Driver;
namespace ExitCode = cli::ExitCode;

namespace {

struct ScriptRun {
  int code;
  std::string out, err;
};

// Runs a script in an in-process Driver and returns its exit code with both streams.
ScriptRun runScript(const std::string& script)
{
  std::ostringstream out, err;
  Driver d(out, err);
  std::istringstream in(script);
  const int code = d.run(in);
  return {code, out.str(), err.str()};
}

}  // namespace

TEST(DriverCalls, PrintTheResultOfTheSameCallInTheSameGame)
{
  auto g = fixture::loadedGame();
  handOverComputerSeats(*g);
  NewGame(*g);
  // These direct calls on a loaded game set the values each script line must print.
  const int cards = SetUpHand(*g, 2, 0);
  const float output = calcneurons(*g, 3, 5, LotSize::Double, 1);
  // A last argument other than -1 runs the network over the inputs the double left, so
  // the single lot and the other seat asking it names are not encoded.
  const float again = calcneurons(*g, 2, 1, LotSize::Single, 0, NetworkInputs::AsTheyStand);
  const float single = calcneurons(*g, 3, 5, LotSize::Single, 1);

  // The script repeats the calls in the same order, so the output must be the card count followed
  // by the three network results, each printed by formatReal.
  const ScriptRun r = runScript(
      "newgame\ncall SetUpHand 2 0\ncall calcneurons 3 4 5 -1 1 -1\ncall calcneurons 2 1 1 0 0 7\n"
      "call calcneurons 3 2 5 0 1 -1\n");
  ASSERT_EQ(r.code, ExitCode::Ok) << r.err;
  // The rerun over the inputs left by the double must equal the double's result, while the single
  // lot must give a different value.
  EXPECT_EQ(again, output);
  EXPECT_NE(single, output);
  EXPECT_EQ(r.out, std::to_string(cards) + "\n" + cli::formatReal(output) + "\n" + cli::formatReal(again) + "\n" +
                       cli::formatReal(single) + "\n");
}

TEST(DriverCalls, RefuseWhatTheProceduresCannotTake)
{
  struct Case {
    const char* lines;
    const char* message;
  };
  // Each bad argument ends the run with BadLine and an error naming the parameter and its allowed
  // range.
  const Case cases[] = {
      {"call SetUpHand 5 0", "SetUpHand seat 5 out of range 1..4"},
      {"call SetUpHand 1 71", "SetUpHand double card 71 out of range 0..70"},
      {"call calcneurons 1 2 3 4 0 -1", "calcneurons dualauc 4 out of range -1..0"},
      {"call calcneurons 1 6 3 0 0 -1", "calcneurons auction 6 out of range 1..5"},
      {"call calcneurons 1 2 3 0 5 -1", "calcneurons Auctioneer 5 out of range 0..4"},
      {"set Round 5\ncall calcneurons 1 2 3 0 0 -1", "calcneurons needs Round 1..4, not 5"},
      {"set ParamSet 1 2\ncall SetUpHand 1 0", "ParamSet and ParamRow of seat 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    const ScriptRun r = runScript(std::string("newgame\n") + c.lines + "\n");
    EXPECT_EQ(r.code, ExitCode::BadLine);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    // Nothing reaches standard output: newgame prints nothing, and the failing line prints only
    // its error.
    EXPECT_EQ(r.out, "");
  }
}
