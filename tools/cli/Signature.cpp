#include "Signature.h"

namespace canvora::cli {
namespace {

constexpr std::uint64_t FnvPrime = 0x100000001B3ull;

template <class T>
void append(std::string& bytes, const T& value)
{
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string signedBytes(const Game& g)
{
  std::string bytes;
  // Integers go in one by one as 64-bit values so the result does not depend on padding.
  for (const Int code : g.CardLoc) append<std::int64_t>(bytes, code);
  for (const Int money : g.Money) append<std::int64_t>(bytes, money);
  for (const auto& values : g.ArtValue)
    for (const Int value : values) append<std::int64_t>(bytes, value);
  bytes += g.table.history;
  return bytes;
}

std::uint64_t chainSignature(std::uint64_t previous, std::string_view bytes)
{
  std::uint64_t hash = previous;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
  return hash;
}

}  // namespace canvora::cli
