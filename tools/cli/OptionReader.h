#pragma once
// The "--name value" options of every command-line mode and tool (canvora-cli's modes,
// canvora-train, canvora-weightgen). A mode declares its options once; the same
// declaration reads argv, writes the usage line and the --help text.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace canvora::cli {

class OptionReader {
public:
  // `command` is how the mode is called, e.g. "canvora-cli simulate"; `summary` one line
  // saying what it does.
  OptionReader(std::string command, std::string summary);

  // A whole number in lo..hi.
  OptionReader& whole(std::string name, std::string meta, std::string help, long long lo, long long hi,
                      long long& value);
  OptionReader& whole(std::string name, std::string meta, std::string help, long long lo, long long hi, long& value);
  OptionReader& whole(std::string name, std::string meta, std::string help, long long lo, long long hi, int& value);
  // A seed: any whole number from 0 up.
  OptionReader& seed(std::string name, std::string help, std::uint64_t& value);
  // A decimal number in lo..hi.
  OptionReader& real(std::string name, std::string meta, std::string help, double lo, double hi, double& value);
  // Any text but an empty one; `apply` receives it.
  OptionReader& text(std::string name, std::string meta, std::string help,
                     std::function<void(const std::string&)> apply);
  OptionReader& text(std::string name, std::string meta, std::string help, std::string& value);
  // The last option declared must be given.
  OptionReader& required();

  // Reads argv[first..]; throws ScriptError naming the unknown option, the missing or bad value,
  // or the missing required option.
  void read(int argc, char** argv, int first) const;
  // "usage: canvora-cli simulate [--games N] [--seed S]"
  std::string usage() const;
  // The usage line, the summary and one line per option.
  std::string help() const;

private:
  struct Option {
    std::string name, meta, help;
    std::function<void(const std::string&)> apply;
    bool required = false;
  };
  OptionReader& add(std::string name, std::string meta, std::string help,
                    std::function<void(const std::string&)> apply);

  std::string command_, summary_;
  std::vector<Option> options_;
};

// `--captions normal|scrambled`: scrambled garbles every caption as soon as it is drawn
// (Game::captionsScrambled), to show that play reads none.
std::function<void(const std::string&)> readCaptionsMode(bool& scrambled);

// Reads the options of one mode. "--help" prints the help to `out` and gives exit code 0; a
// fault prints "<name>: <fault>" and the usage line to `err` and gives 2; nothing when the
// mode should run.
std::optional<int> readOptions(const OptionReader& reader, std::string_view name, int argc, char** argv, int first,
                               std::ostream& out, std::ostream& err);

}  // namespace canvora::cli
