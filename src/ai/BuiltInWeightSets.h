#pragma once
// The weight sets built into the game, and the names a kept game gives its tables: a hash
// of the contents, so that a game comes back with exactly the tables it was played with.

#include <optional>
#include <string>
#include <string_view>

#include "model/GameRecord.h"
#include "model/NetworkWeights.h"

namespace canvora {

enum class WeightSet {
  Shipped,      // data/tables: the game's own
  Generation1,  // data/generation1: the first the trainer learned
  Baseline,     // data/baseline: where the trainer started
};
constexpr WeightSet AllWeightSets[] = {WeightSet::Shipped, WeightSet::Generation1, WeightSet::Baseline};

// The strength of the computer seats a player may choose, by the weight set they price with;
// Master prices as Expert and looks ahead (players/Levels.h).
enum class Opponents { Beginner, Standard, Expert, Master };
constexpr Opponents AllOpponents[] = {Opponents::Beginner, Opponents::Standard, Opponents::Expert, Opponents::Master};
// The levels Game > Opponents offers. Master is played by the driver and the ladder, and is
// offered once it is measured stronger than Expert: so far, seats that look ahead have taken
// from each other more than from the player.
constexpr Opponents OfferedOpponents[] = {Opponents::Beginner, Opponents::Standard, Opponents::Expert};
constexpr WeightSet weightSetOf(Opponents level)
{
  return level == Opponents::Beginner   ? WeightSet::Baseline
         : level == Opponents::Standard ? WeightSet::Generation1
                                        : WeightSet::Shipped;
}
// "Beginner", "Standard", "Expert", "Master"
std::string_view opponentsName(Opponents level);
// The first level that plays with the set (Expert, not Master, for the shipped set); none for
// a set no level plays with.
std::optional<Opponents> opponentsPlaying(WeightSet set);

// The level of that name ("Master") playing with `set`; none for another name or set.
std::optional<Opponents> opponentsNamed(std::string_view name, WeightSet set);

// "shipped", "generation1", "baseline"
std::string_view weightSetName(WeightSet set);

// Writes the set's four weight tables into the record and lays them out; nothing else of
// the record changes. The shipped set is what start-up loads.
void loadWeightSet(GameRecord& r, NetworkWeights& network, WeightSet set);

// Sixteen hex digits naming every weight of the record, or every play parameter, bit for bit.
std::string weightsHash(const GameRecord& r);
std::string playParamsHash(const GameRecord& r);

// The built-in set whose weights hash so; none when the game has no such set.
std::optional<WeightSet> weightSetWithHash(std::string_view hash);
// Whether the hash names the shipped play parameters, the only ones the game has.
bool shippedPlayParamsHash(std::string_view hash);

}  // namespace canvora
