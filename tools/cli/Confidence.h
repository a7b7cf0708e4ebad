#pragma once
// The 95% confidence intervals of the tournament's report, and the rounding that keeps its
// JSON free of binary residue.

#include <nlohmann/json.hpp>

namespace canvora::cli {

inline constexpr double Z95 = 1.959964;

// x rounded to a whole number of `unit`s.
double rounded(double x, double unit = 1e-4);

// The share `successes` of `n` with its Wilson score interval, each rounded to 1e-4:
// {"share", "low", "high"}. No trials give the share 0.
nlohmann::ordered_json wilson(long successes, long n);

}  // namespace canvora::cli
