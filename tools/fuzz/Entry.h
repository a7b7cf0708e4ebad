#pragma once
// What a libFuzzer entry point does with a target's verdict: a broken promise is a crash,
// so that libFuzzer keeps the input that caused it.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace canvora::fuzz {

inline int crashOnFault(const std::string& fault)
{
  if (fault.empty()) return 0;
  std::fprintf(stderr, "fault: %s\n", fault.c_str());
  std::abort();
}

}  // namespace canvora::fuzz
