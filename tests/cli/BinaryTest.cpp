// The built canvora-cli run as a separate process, as scripts and bug reports run it.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "cli/CliProcess.h"

namespace canvora::cli {
namespace {

// The comment line ends in CRLF while the others end in LF, and the run must still succeed.
const std::string ReplayScript =
    "# a short session touching every kind of command\r\n"
    "seed 3\n"
    "newgame\n"
    "dump\n"
    "click mnuAbout\n"
    "dump\n"
    "click cmdOK\n"
    "click mnuRunReadme\n"
    "dblclick 1\n"
    "click BW_confirm\n"
    "set Money 2 77\n"
    "call artist 20\n"
    "dump\n";

TEST(Binary, ReplaysAScriptByteForByteWhicheverWayItIsFed)
{
  // The script is run twice by its path and once on standard input; all three runs must print the
  // same bytes.
  const Outcome first = runCli(ReplayScript), second = runCli(ReplayScript), piped = runCli(ReplayScript, true);
  ASSERT_EQ(first.code, ExitCode::Ok) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 4);
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(piped.out, first.out);

  // An in-process Driver fed the same script must print the same output as the binary.
  std::ostringstream out, err;
  Driver inProcess(out, err);
  std::istringstream in(ReplayScript);
  EXPECT_EQ(inProcess.run(in), ExitCode::Ok);
  EXPECT_EQ(out.str(), first.out);
}

TEST(Binary, BadLineExitsTwoWithOneLineNamingIt)
{
  const Outcome result = runCli("seed 1\n\nfrobnicate\ndump\n");
  EXPECT_EQ(result.code, ExitCode::BadLine);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err, "line 3: unknown command 'frobnicate'\n");
}

}  // namespace
}  // namespace canvora::cli
