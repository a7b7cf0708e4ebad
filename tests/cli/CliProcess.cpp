/*
 * Runs the binary named by CANVORA_CLI_PATH in a child process and collects what it prints. The
 * script is written into a fresh temporary directory and handed to the child either as its
 * argument or as its standard input. The child's standard output and error are redirected to files
 * in the same directory. The parent waits for the child, reads both files back into an Outcome,
 * and the directory is removed when runCli returns.
 */
#include "cli/CliProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

extern char** environ;

namespace canvora::cli {
namespace {

namespace fs = std::filesystem;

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
    // mkdtemp fills in the XXXXXX of pattern in place. On failure the path stays empty, and ok()
    // reports it.
    path_ = mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
  }
  // Removes the whole tree, including the script and both output files.
  ~TempDir() { fs::remove_all(path_); }
  fs::path operator/(const char* name) const { return path_ / name; }
  bool ok() const { return !path_.empty(); }

private:
  fs::path path_;
};

}  // namespace

Outcome runCli(const std::string& script, bool viaStdin)
{
  TempDir dir;
  // Without a directory, the default Outcome is returned: code -1 and empty output.
  if (!dir.ok()) return {};
  const fs::path scriptPath = dir / "script.txt", outPath = dir / "out.txt", errPath = dir / "err.txt";
  std::ofstream(scriptPath, std::ios::binary) << script;

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The script file feeds the child's standard input only when viaStdin is set; otherwise its path
  // is passed as the argument.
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
  // The code is set only when the spawn succeeded, the wait returned this child, and the child
  // exited normally. Otherwise it stays -1.
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0 &&
      waitpid(pid, &status, 0) == pid && WIFEXITED(status))
    result.code = WEXITSTATUS(status);
  posix_spawn_file_actions_destroy(&actions);
  // Both files are read after the child has ended and before the directory is removed.
  result.out = readFile(outPath);
  result.err = readFile(errPath);
  return result;
}

}  // namespace canvora::cli
