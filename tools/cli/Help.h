#pragma once
// What canvora-cli prints for --help and for a call it cannot read.

#include <string>

namespace canvora::cli {

// One line naming every mode.
std::string cliUsage();
// Every mode with its options; the command language of scripts is in docs/cli.md.
std::string cliHelp();

}  // namespace canvora::cli
