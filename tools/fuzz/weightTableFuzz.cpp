/*
 * libFuzzer entry point: each input goes through the weight-table target, and any fault aborts the
 * run.
 */
#include <cstddef>
#include <cstdint>

#include "Entry.h"
#include "TableTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return canvora::fuzz::crashOnFault(canvora::fuzz::weightTableTarget({data, size}));
}
