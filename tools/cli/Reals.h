#pragma once
// Single-precision values in text: 9 significant digits always read back as the same float.

#include <string>

namespace canvora::cli {

std::string formatReal(float value);
// The double whose shortest text is formatReal(value), for embedding in JSON.
double jsonReal(float value);

}  // namespace canvora::cli
