#include "Signature.h"

#include <string_view>

namespace canvora::cli {
namespace {

constexpr std::uint64_t FnvPrime = 0x100000001B3ull;

std::uint64_t mix(std::uint64_t hash, std::string_view bytes)
{
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
  return hash;
}

template <class T>
std::uint64_t mixValue(std::uint64_t hash, const T& value)
{
  return mix(hash, std::string_view(reinterpret_cast<const char*>(&value), sizeof value));
}

}  // namespace

std::uint64_t signatureOf(const Game& g, std::uint64_t previous)
{
  std::uint64_t hash = previous;
  // Integers are hashed one by one as 64-bit values so the result does not depend on padding.
  for (const Int code : g.CardLoc) hash = mixValue<std::int64_t>(hash, code);
  for (const Int money : g.Money) hash = mixValue<std::int64_t>(hash, money);
  for (const auto& values : g.ArtValue)
    for (const Int value : values) hash = mixValue<std::int64_t>(hash, value);
  hash = mix(hash, g.board.History.caption);
  return hash;
}

}  // namespace canvora::cli
