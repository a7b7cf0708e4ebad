/*
 * Counts hardware threads, at least one, since hardware_concurrency may report 0.
 */
#include "GamesInParallel.h"

namespace canvora::cli {

int allCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

}  // namespace canvora::cli
