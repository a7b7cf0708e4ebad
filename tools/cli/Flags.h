#pragma once
// The "--name value" options of the driver's modes (simulate, fuzz, ...), each a whole number.

#include <initializer_list>
#include <string_view>

namespace canvora::cli {

struct WholeFlag {
  std::string_view name;  // "--games"
  long long lo, hi;
  long long* value;  // written only when the flag is given
};

// Reads argv[2..]; throws ScriptError for an unknown flag, a missing or bad value.
void readWholeFlags(int argc, char** argv, std::initializer_list<WholeFlag> flags);

}  // namespace canvora::cli
