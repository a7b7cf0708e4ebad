#pragma once
// A 64-bit FNV-1a hash over a finished game's final state and history, chained game by game.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Game.h"

namespace canvora::cli {

// The hash of the games before, 0xCBF29CE484222325 for none, carried on over this game.
std::uint64_t signatureOf(const Game& g, std::uint64_t previous);
// What the hash reads of a finished game, so that games played apart chain in their order:
// signatureOf(g, h) == chainSignature(h, signedBytes(g)).
std::string signedBytes(const Game& g);
std::uint64_t chainSignature(std::uint64_t previous, std::string_view bytes);

}  // namespace canvora::cli
