/*
 * libFuzzer entry point: each input goes through the saved-game target, and any fault aborts the
 * run.
 */
#include <cstddef>
#include <cstdint>

#include "Entry.h"
#include "SavedGameTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  return canvora::fuzz::crashOnFault(canvora::fuzz::savedGameTarget({data, size}));
}
