#pragma once
// Runs the built canvora-cli as a separate process, as scripts and bug reports run it.

#include <string>

namespace canvora::cli {

struct Outcome {
  int code = -1;
  std::string out, err;
};

// Runs the binary on `script`, given as its argument or on standard input.
Outcome runCli(const std::string& script, bool viaStdin = false);

}  // namespace canvora::cli
