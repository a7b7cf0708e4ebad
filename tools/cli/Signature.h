#pragma once
// A 64-bit FNV-1a hash over a finished game's final state and history, chained game by game.

#include <cstdint>

#include "model/Game.h"

namespace canvora::cli {

std::uint64_t signatureOf(const Game& g, std::uint64_t previous);

}  // namespace canvora::cli
