/*
 * Names the built-in weight sets and opponent levels, loads a set's four weight tables, and hashes
 * weights and play parameters with FNV-1a. The hashes of every built-in set are computed once, on
 * the first lookup, into a scratch record. Hash lookups compare a kept game's hash against that
 * list to find the set it was played with.
 */
#include "ai/BuiltInWeightSets.h"

#include <array>
#include <bit>
#include <cstdio>
#include <memory>

#include "ai/DataBundles.h"
#include "ai/EmbeddedTables.h"
#include "ai/NetworkLayout.h"
#include "ai/TableLoaders.h"

namespace canvora {
namespace {

// FNV-1a over the bit patterns, in index order: a float's every bit counts, and the name
// does not depend on how the tables were written as text.
struct Fnv {
  // FNV-1a's 64-bit offset basis; the multiplier below is its 64-bit prime.
  std::uint64_t h = 0xcbf29ce484222325ull;
  void add(float v)
  {
    const auto bits = std::bit_cast<std::uint32_t>(v);
    // The bytes go in from low to high, taken by shifting, so the hash does not depend on the
    // machine's byte order.
    for (int shift = 0; shift < 32; shift += 8) {
      h ^= (bits >> shift) & 0xffu;
      h *= 0x100000001b3ull;
    }
  }
  std::string hex() const
  {
    // Sixteen hex digits plus the terminating null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
  }
};

struct KnownHashes {
  std::array<std::string, std::size(AllWeightSets)> weights;
  std::string playParams;
};

const KnownHashes& knownHashes()
{
  // The static is initialised once on first use, which costs loading every built-in set into a
  // scratch record.
  static const KnownHashes known = [] {
    KnownHashes k;
    auto r = std::make_unique<GameRecord>();
    auto network = std::make_unique<NetworkWeights>();
    // The shipped load also fills the play parameters. Each later set overwrites only the weights,
    // so one play-parameter hash serves all sets.
    loadShippedTables(*r, *network);
    k.playParams = playParamsHash(*r);
    for (std::size_t i = 0; i < std::size(AllWeightSets); ++i) {
      loadWeightSet(*r, *network, AllWeightSets[i]);
      k.weights[i] = weightsHash(*r);
    }
    return k;
  }();
  return known;
}

}  // namespace

std::string_view weightSetName(WeightSet set)
{
  switch (set) {
    case WeightSet::Shipped: return "shipped";
    case WeightSet::Generation1: return "generation1";
    case WeightSet::Baseline: return "baseline";
  }
  // Reached only for a value outside the enumerators.
  return "shipped";
}

std::string_view opponentsName(Opponents level)
{
  switch (level) {
    case Opponents::Beginner: return "Beginner";
    case Opponents::Standard: return "Standard";
    case Opponents::Expert: return "Expert";
    case Opponents::Master: return "Master";
  }
  return "Expert";
}

std::optional<Opponents> opponentsPlaying(WeightSet set)
{
  // AllOpponents runs from Beginner to Master, so the shipped set yields Expert before Master.
  for (const Opponents level : AllOpponents)
    if (weightSetOf(level) == set) return level;
  return std::nullopt;
}

std::optional<Opponents> opponentsNamed(std::string_view name, WeightSet set)
{
  for (const Opponents level : AllOpponents)
    if (opponentsName(level) == name && weightSetOf(level) == set) return level;
  return std::nullopt;
}

void loadWeightSet(GameRecord& r, NetworkWeights& network, WeightSet set)
{
  for (int round = 1; round <= RoundCount; ++round) {
    const std::string name = "Text" + std::to_string(round);
    // The shipped tables are looked up by their bare names, the others as "<set>/Text<round>".
    const std::string_view text =
        set == WeightSet::Shipped ? embeddedTable(name) : embeddedTable(std::string(weightSetName(set)) + "/" + name);
    loadWeightTable(r, round, text);
  }
  layOutNetwork(network, r);
}

std::string weightsHash(const GameRecord& r)
{
  Fnv f;
  // Weight index outside and round inside. Any other order gives every set a different hash.
  for (int i = 1; i <= WeightCount; ++i)
    for (int round = 1; round <= RoundCount; ++round) f.add(r.Weights[i][round]);
  return f.hex();
}

std::string playParamsHash(const GameRecord& r)
{
  Fnv f;
  // Only element 1 of each row enters the hash.
  for (const auto& row : r.PlayParamA) f.add(row[1]);
  for (const auto& row : r.PlayParamB) f.add(row[1]);
  return f.hex();
}

std::optional<WeightSet> weightSetWithHash(std::string_view hash)
{
  const KnownHashes& known = knownHashes();
  for (std::size_t i = 0; i < std::size(AllWeightSets); ++i)
    if (known.weights[i] == hash) return AllWeightSets[i];
  return std::nullopt;
}

bool shippedPlayParamsHash(std::string_view hash) { return knownHashes().playParams == hash; }

}  // namespace canvora
