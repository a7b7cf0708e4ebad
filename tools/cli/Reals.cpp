/*
 * Writes a float with nine significant digits and reads that text back as a double for JSON
 * output.
 */
#include "Reals.h"

#include <cstdio>
#include <cstdlib>

namespace canvora::cli {

std::string formatReal(float value)
{
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

double jsonReal(float value) { return std::strtod(formatReal(value).c_str(), nullptr); }

}  // namespace canvora::cli
