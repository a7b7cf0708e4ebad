// The built canvora-cli run as a separate process, as scripts and bug reports run it.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"

extern char** environ;

namespace canvora::cli {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  int code = -1;
  std::string out, err;
};

std::string readFile(const fs::path& path)
{
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class TempDir {
public:
  TempDir()
  {
    std::string pattern = (fs::temp_directory_path() / "canvora-cli-XXXXXX").string();
    path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  ~TempDir() { fs::remove_all(path_); }
  fs::path operator/(const char* name) const { return path_ / name; }
  bool ok() const { return !path_.empty(); }

private:
  fs::path path_;
};

// Runs the binary on `script`, given as its argument or on standard input.
Outcome runCli(const std::string& script, bool viaStdin = false)
{
  TempDir dir;
  if (!dir.ok()) return {};
  const fs::path scriptPath = dir / "script.txt", outPath = dir / "out.txt", errPath = dir / "err.txt";
  std::ofstream(scriptPath, std::ios::binary) << script;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (viaStdin) posix_spawn_file_actions_addopen(&actions, 0, scriptPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string program = CANVORA_CLI_PATH, argument = scriptPath.string();
  std::vector<char*> argv = {program.data()};
  if (!viaStdin) argv.push_back(argument.data());
  argv.push_back(nullptr);

  Outcome result;
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.code = WEXITSTATUS(status);
  posix_spawn_file_actions_destroy(&actions);
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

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
  const Outcome first = runCli(ReplayScript), second = runCli(ReplayScript), piped = runCli(ReplayScript, true);
  ASSERT_EQ(first.code, ExitCode::Ok) << first.err;
  EXPECT_EQ(first.err, "");
  EXPECT_EQ(std::count(first.out.begin(), first.out.end(), '\n'), 4);
  EXPECT_EQ(second.out, first.out);
  EXPECT_EQ(piped.out, first.out);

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
