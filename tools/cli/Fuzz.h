#pragma once
// Random player input in random states, with the whole state checked after every event.

#include <cstdint>
#include <ostream>

#include "OptionReader.h"

namespace canvora::cli {

struct FuzzOptions {
  long actions = 10000;
  std::uint64_t seed = 1;
  bool scrambleCaptions = false;
  // Every text the player can read after each event must come whole from the catalogue.
  bool wordsFromCatalogue = false;
  // Every this many events the game is saved, a new game started as a new process would
  // start it and the save loaded into it, which must show the same; 0 never.
  long reloadEvery = 0;
};

// Runs the events; on a violation prints the fault and a driver script that reproduces it
// to `err` and returns 1; otherwise prints a one-line JSON summary to `out` and returns 0.
int fuzz(const FuzzOptions& options, std::ostream& out, std::ostream& err);
// The options of `fuzz`, read into `options`.
OptionReader fuzzOptions(FuzzOptions& options);
// `fuzz --actions N --seed S`.
int fuzzCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace canvora::cli
