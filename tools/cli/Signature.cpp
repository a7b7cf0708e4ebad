#include "Signature.h"

namespace canvora::cli {
namespace {

constexpr std::uint64_t FnvPrime = 0x100000001B3ull;

template <class T>
void append(std::string& bytes, const T& value)
{
  bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Integers go in one by one as 64-bit values so the result does not depend on padding.
void appendWhole(std::string& bytes, long value) { append<std::int64_t>(bytes, value); }

}  // namespace

// The facts of play only, never its words: a mended sentence or another language leaves the
// signature as it was.
std::string signedBytes(const Game& g)
{
  std::string bytes;
  for (const Int code : g.CardLoc) appendWhole(bytes, code);
  for (const Int money : g.Money) appendWhole(bytes, money);
  for (const auto& values : g.ArtValue)
    for (const Int value : values) appendWhole(bytes, value);
  for (const Purchase& p : g.purchases)
    for (const int v : {p.round, p.buyer, p.seller, p.artist, p.paintings, p.price}) appendWhole(bytes, v);
  // The lone doubles kept for free and each seat's money as each round closed, from the accounts.
  for (int seat = 1; seat <= SeatCount; ++seat)
    for (int round = 1; round <= RoundCount; ++round)
      for (const LedgerEntry& e : g.RoundLog[seat][round])
        if (e.line == LedgerLine::KeptLoneDouble || e.line == LedgerLine::RoundTotal)
          for (const long v : {long{seat}, long{round}, static_cast<long>(e.line), long{e.artist}, long{e.amount}})
            appendWhole(bytes, v);
  for (const bool won : g.winners) appendWhole(bytes, won ? 1 : 0);
  return bytes;
}

std::uint64_t chainSignature(std::uint64_t previous, std::string_view bytes)
{
  std::uint64_t hash = previous;
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
  return hash;
}

}  // namespace canvora::cli
