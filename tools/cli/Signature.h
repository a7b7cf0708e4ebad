#pragma once
// A 64-bit FNV-1a hash over the facts of a finished game, chained game by game.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Game.h"

namespace canvora::cli {

// What the hash reads of a finished game, so that games played apart chain in their order.
std::string signedBytes(const Game& g);
// The hash of the games before, 0xCBF29CE484222325 for none, carried on over a game's bytes.
std::uint64_t chainSignature(std::uint64_t previous, std::string_view bytes);

}  // namespace canvora::cli
