/*
 * Tests for `OptionReader`, which turns one declaration of options into parsing, usage and help
 * text. `readerFor` declares a whole number, a seed, a real and a required text option bound to a
 * `Read`. `readArgs` builds an argv and returns either the `ScriptError` message or "". The later
 * tests check the simulate, tournament and help commands, which are built from the same kind of
 * reader.
 */
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandArgs.h"
#include "Fuzz.h"
#include "Help.h"
#include "OptionReader.h"
#include "Simulate.h"
#include "Tournament.h"

namespace canvora::cli {
namespace {

struct Read {
  // Defaults differ from every value the tests pass, so a field that was never written still shows
  // its default.
  long games = 7;
  std::uint64_t seed = 1;
  double margin = 0.5;
  std::string out;
};

OptionReader readerFor(Read& r)
{
  OptionReader reader("tool mode", "Does a thing.");
  // Each declaration binds an option to its field in `r`. `required()` marks the option declared
  // last, `--out`, as required.
  reader.whole("--games", "N", "games", 1, 100, r.games)
      .seed("--seed", "seed", r.seed)
      .real("--margin", "X", "margin", 0, 2, r.margin)
      .text("--out", "DIR", "folder", r.out)
      .required();
  return reader;
}

// Runs `args` (after a program name) through the reader; the fault, or "" when read.
std::string readArgs(Read& r, std::vector<std::string> args)
{
  // argv[0] is the program name and `read` starts at index 1. `args` is taken by value, so the
  // strings outlive the call.
  std::vector<char*> argv{const_cast<char*>("tool")};
  for (std::string& a : args) argv.push_back(a.data());
  try {
    readerFor(r).read(static_cast<int>(argv.size()), argv.data(), 1);
  } catch (const ScriptError& e) {
    // The reader reports a fault by throwing ScriptError; its message is the fault returned here.
    return e.what();
  }
  return "";
}

TEST(OptionReader, NamesEveryFault)
{
  struct Case {
    std::vector<std::string> args;
    const char* fault;
  };
  // `--seed` fills a 64-bit unsigned field yet tops out at the signed maximum, and an empty value
  // for `--out` counts as missing.
  const Case cases[] = {
      {{"--out", "d", "--frob", "1"}, "unknown option '--frob'"},
      {{"--out", "d", "--games"}, "--games needs a value"},
      {{"--out", "d", "--games", "x"}, "--games 'x' is not a whole number"},
      {{"--out", "d", "--games", "0"}, "--games 0 out of range 1..100"},
      {{"--out", "d", "--seed", "-1"}, "--seed -1 out of range 0..9223372036854775807"},
      {{"--out", "d", "--margin", "a"}, "--margin 'a' is not a number"},
      {{"--out", "d", "--margin", "2.5"}, "--margin 2.5 out of range 0..2"},
      {{"--out", ""}, "--out needs a value"},
      {{"--games", "3"}, "--out is required"},
  };
  for (const Case& c : cases) {
    Read r;
    EXPECT_EQ(readArgs(r, c.args), c.fault) << c.args.back();
  }
}

TEST(OptionReader, WritesOnlyWhatIsGivenAndTheLastOfARepeat)
{
  Read r;
  // A repeated option keeps its last value, so `--out` ends as "b".
  ASSERT_EQ(readArgs(r, {"--out", "a", "--margin", "1.25", "--out", "b", "--seed", "9223372036854775807"}), "");
  EXPECT_EQ(r.out, "b");
  EXPECT_EQ(r.margin, 1.25);
  EXPECT_EQ(r.seed, 9223372036854775807ull);
  // `--games` was not given, so it keeps the default 7 from `Read`.
  EXPECT_EQ(r.games, 7);
}

TEST(OptionReader, UsageAndHelpComeFromTheSameDeclaration)
{
  Read r;
  const OptionReader reader = readerFor(r);
  // Options that are not required appear in brackets and `--out` does not; `--seed` gets the
  // placeholder S without one being declared.
  EXPECT_EQ(reader.usage(), "usage: tool mode [--games N] [--seed S] [--margin X] --out DIR");
  EXPECT_EQ(reader.help(),
            "usage: tool mode [--games N] [--seed S] [--margin X] --out DIR\n"
            "  Does a thing.\n"
            "    --games N   games\n"
            "    --seed S    seed\n"
            "    --margin X  margin\n"
            "    --out DIR   folder\n");
}

TEST(OptionReader, AModeAnswersHelpAndRefusesABadCallWithItsUsage)
{
  const char* help[] = {"canvora-cli", "simulate", "--help"};
  const char* bad[] = {"canvora-cli", "simulate", "--games", "-3"};
  std::ostringstream out, err;
  // Help goes to `out` with exit code 0; a bad value writes nothing to `out` and returns 2.
  EXPECT_EQ(simulateCommand(3, const_cast<char**>(help), out, err), 0);
  EXPECT_EQ(out.str().rfind(
                "usage: canvora-cli simulate [--games N] [--seed S] [--threads N] [--captions normal|scrambled]\n", 0),
            0u)
      << out.str();
  EXPECT_EQ(err.str(), "");
  out.str("");
  EXPECT_EQ(simulateCommand(4, const_cast<char**>(bad), out, err), 2);
  EXPECT_EQ(out.str(), "");
  // The refusal starts with the mode name, and the usage follows on `err`.
  EXPECT_EQ(err.str(),
            "simulate: --games -3 out of range 0..100000000\n"
            "usage: canvora-cli simulate [--games N] [--seed S] [--threads N] [--captions normal|scrambled]\n");
}

TEST(OptionReader, TournamentSeatsTakeTheirSetsAndAllTakesEverySeat)
{
  TournamentOptions o;
  const OptionReader reader = tournamentOptions(o);
  const char* argv[] = {"canvora-cli", "tournament", "--seat2", "a", "--all", "b", "--seat4", "c"};
  // Reading starts at index 2, past the mode. `--all` overwrites seat 2's earlier "a", and the
  // later `--seat4` overrides seat 4; index 0 stays empty.
  reader.read(8, const_cast<char**>(argv), 2);
  EXPECT_EQ(o.sets, (std::array<std::string, 5>{"", "b", "b", "b", "c"}));
}

TEST(CliHelp, ListsEveryModeWithEveryOption)
{
  const std::string help = cliHelp();
  SimulationOptions s;
  FuzzOptions f;
  TournamentOptions t;
  // The general help must contain each mode's full help, exactly as its reader produces it.
  for (const OptionReader& reader : {simulateOptions(s), fuzzOptions(f), tournamentOptions(t)})
    EXPECT_NE(help.find(reader.help()), std::string::npos) << reader.usage();
  EXPECT_NE(help.find("usage: canvora-cli [SCRIPT]\n"), std::string::npos);
  EXPECT_NE(help.find("docs/cli.md"), std::string::npos);
  for (const char* mode : {"simulate", "fuzz", "tournament"})
    EXPECT_NE(cliUsage().find(mode), std::string::npos) << mode;
}

}  // namespace
}  // namespace canvora::cli
