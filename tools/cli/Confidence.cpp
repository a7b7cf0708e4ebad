/*
 * Rounding and a Wilson interval for the tournament report.
 */
#include "Confidence.h"

#include <cmath>

namespace canvora::cli {

double rounded(double x, double unit) { return std::round(x / unit) / std::round(1 / unit); }

nlohmann::ordered_json wilson(long successes, long n)
{
  // When n is 0, nn becomes 1 to avoid dividing by zero, and p is 0.
  const double p = n > 0 ? static_cast<double>(successes) / n : 0.0, z2 = Z95 * Z95, nn = n > 0 ? n : 1;
  const double centre = (p + z2 / (2 * nn)) / (1 + z2 / nn);
  const double half = Z95 * std::sqrt(p * (1 - p) / nn + z2 / (4 * nn * nn)) / (1 + z2 / nn);
  return {{"share", rounded(p)}, {"low", rounded(centre - half)}, {"high", rounded(centre + half)}};
}

}  // namespace canvora::cli
