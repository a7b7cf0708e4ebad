#pragma once
// Whole games played by the computer seats and the autopilot, summed up in one line of JSON.

#include <cstdint>
#include <ostream>

#include <nlohmann/json.hpp>

#include "OptionReader.h"

namespace canvora::cli {

struct SimulationOptions {
  long games = 100;
  std::uint64_t seed = 1;
  int threads = 1;  // the command's default is all cores
  bool scrambleCaptions = false;
};

// The report of the games seeded seed, seed + 1, ...; "signature" identifies the games
// played, "gamesPerSecond" is the only figure that changes from run to run.
nlohmann::ordered_json simulate(const SimulationOptions& options);
// The options of `simulate`, read into `options`.
OptionReader simulateOptions(SimulationOptions& options);
// `simulate --games N --seed S --threads N`: prints the report; returns the exit code.
int simulateCommand(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace canvora::cli
