/*
 * Checks the weight and play-parameter tables built into the game and two reference sets read from
 * the source tree. tableText gives a round's raw text for each kind, and loadedWeights parses all
 * four rounds into one GameRecord. The tests check each record's byte layout, that every weight
 * lies in its group's range for the round, that generated tables touch both range ends, and some
 * sample values. They also check that the play-parameter bytes match listed lines and load into
 * column 1.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "ai/EmbeddedTables.h"
#include "ai/TableLoaders.h"
#include "model/GameRecord.h"

namespace canvora {
namespace {

// Round r reads the table named at index r - 1.
constexpr std::array<std::string_view, 4> WeightTables = {"Text1", "Text2", "Text3", "Text4"};

struct Group {
  const char* name;
  int first, last;
};
// The four groups are contiguous and cover weight numbers 1 to 3881 with no gap; Ranges below uses
// this same group order.
constexpr std::array<Group, 4> Groups = {{
    {"inputs to hidden", 1, 3800},
    {"hidden biases", 3801, 3840},
    {"hidden to output", 3841, 3880},
    {"output bias", 3881, 3881},
}};

// Bounds are inclusive; for the output bias group low equals high, so that weight is pinned to one
// value per round.
struct Range {
  float low, high;
};
// [round][group]
constexpr std::array<std::array<Range, 4>, 4> Ranges = {{
    {{{-1.63f, 2.11f}, {-0.407f, 0.290f}, {-1.53f, 1.48f}, {3.11f, 3.11f}}},
    {{{-1.05f, 0.869f}, {-0.222f, 0.244f}, {-0.787f, 1.02f}, {1.61f, 1.61f}}},
    {{{-1.49f, 1.71f}, {-0.321f, 0.209f}, {-1.01f, 1.18f}, {2.68f, 2.68f}}},
    {{{-3.39f, 5.59f}, {-0.459f, 0.239f}, {-1.63f, 1.07f}, {3.34f, 3.34f}}},
}};

// The tables built into the game, which may be trained, the random ones canvora-weightgen
// makes, kept as the baseline that trained tables are measured against, and the previous
// trained generation, which the shipped one was trained on from.
enum class Tables { Shipped, Generated, Previous };
// Every test that walks the kinds checks all three against the same rules.
constexpr std::array<Tables, 3> EveryKind = {Tables::Shipped, Tables::Generated, Tables::Previous};

// The generated and previous tables are read whole, in binary mode so their CR LF endings reach
// the parser unchanged.
std::string tableText(Tables kind, int round)
{
  const std::string_view name = WeightTables[round - 1];
  if (kind == Tables::Shipped) return std::string(embeddedTable(name));
  const std::string folder = kind == Tables::Generated ? "/data/baseline/" : "/data/generation1/";
  std::ifstream in(std::string(CANVORA_SOURCE_DIR) + folder + std::string(name) + ".txt", std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

const char* nameOf(Tables kind)
{
  return kind == Tables::Shipped ? "shipped" : kind == Tables::Generated ? "generated" : "previous generation";
}

// Each round that does not load exactly WeightCount records adds a failure but does not stop the
// test.
std::unique_ptr<GameRecord> loadedWeights(Tables kind)
{
  auto r = std::make_unique<GameRecord>();
  for (int round = 1; round <= RoundCount; ++round)
    EXPECT_EQ(loadWeightTable(*r, round, tableText(kind, round)), WeightCount) << nameOf(kind) << ' ' << round;
  return r;
}

// A blank or a minus, then four characters: digits and one point anywhere among them
// ("12.5", "1.25", ".125", "125.").
bool isSignedFourCharacterForm(std::string_view field)
{
  // Exactly five characters, the first a blank or a minus: " 9.40" and "-14.7" pass, "  -1 " fails
  // because its second character is a blank.
  if (field.size() != 5 || (field[0] != ' ' && field[0] != '-')) return false;
  int points = 0;
  for (const char c : field.substr(1)) {
    if (c == '.')
      ++points;
    else if (c < '0' || c > '9')
      return false;
  }
  // No point, as in " 1234", or two points, as in "1.2.3", is refused.
  return points == 1;
}

TEST(ShippedWeightTables, EveryRecordIsASignedFourCharacterFormAndLineEnd)
{
  for (const Tables kind : EveryKind)
    for (int round = 1; round <= RoundCount; ++round) {
      SCOPED_TRACE(std::string(nameOf(kind)) + " round " + std::to_string(round));
      const std::string text = tableText(kind, round);
      // 27167 bytes is 3881 records of seven bytes each: five for the field and two for CR LF,
      // with nothing after the last.
      ASSERT_EQ(text.size(), 27167u);
      // Stepping seven bytes at a time, with no split on line ends, means one missing or extra
      // byte shifts every later record and fails.
      for (std::size_t at = 0; at < text.size(); at += 7) {
        const std::string record(text.substr(at, 7));
        ASSERT_TRUE(isSignedFourCharacterForm(record.substr(0, 5))) << "at byte " << at << ": " << record;
        ASSERT_EQ(record.substr(5), "\r\n") << "at byte " << at;
      }
    }
}

TEST(ShippedWeightTables, EveryWeightLiesInItsGroupsRange)
{
  for (const Tables kind : EveryKind) {
    const auto r = loadedWeights(kind);
    for (int round = 1; round <= RoundCount; ++round)
      for (std::size_t g = 0; g < Groups.size(); ++g)
        for (int i = Groups[g].first; i <= Groups[g].last; ++i) {
          // Weights is indexed by weight number, then round.
          const float w = r->Weights[i][round];
          const Range range = Ranges[round - 1][g];
          // Both comparisons fail for a NaN, so an unparsable value would also be caught here.
          ASSERT_TRUE(w >= range.low && w <= range.high)
              << nameOf(kind) << " round " << round << ", " << Groups[g].name << ", weight " << i << " = " << w;
        }
  }
}

// Asked of the generator only: training has no reason to push a weight to either end.
TEST(ShippedWeightTables, GeneratedTablesReachBothEndsOfEveryRange)
{
  const auto r = loadedWeights(Tables::Generated);
  for (int round = 1; round <= RoundCount; ++round)
    for (std::size_t g = 0; g < Groups.size(); ++g) {
      const Range range = Ranges[round - 1][g];
      bool low = false, high = false;
      for (int i = Groups[g].first; i <= Groups[g].last; ++i) {
        // Exact float equality: a loaded weight must be the same float as the range literal, such
        // as 3.11f for the round 1 output bias.
        low = low || r->Weights[i][round] == range.low;
        high = high || r->Weights[i][round] == range.high;
      }
      EXPECT_TRUE(low && high) << "round " << round << ", " << Groups[g].name;
    }
}

TEST(ShippedWeightTables, SampleRowsHoldTheirValues)
{
  struct Sample {
    int weight;
    std::array<float, 4> byRound;
  };
  const Sample samples[] = {
      {1, {-0.0149f, 0.223f, -0.087f, 0.0805f}},  {2, {-0.0443f, -0.211f, 0.162f, -0.233f}},
      {3, {-0.0151f, -0.0382f, -0.227f, 0.037f}}, {3801, {0.114f, -0.00331f, -0.197f, 0.219f}},
      {3841, {-0.435f, 0.174f, -0.201f, 0.183f}}, {3881, {3.11f, 1.61f, 2.68f, 3.34f}},
  };
  // The sample values must be the same in the shipped, generated and previous tables alike.
  for (const Tables kind : EveryKind) {
    const auto r = loadedWeights(kind);
    for (const Sample& s : samples)
      for (int round = 1; round <= RoundCount; ++round)
        EXPECT_EQ(r->Weights[s.weight][round], s.byRound[round - 1])
            << nameOf(kind) << " weight " << s.weight << ", round " << round;
  }
}

// One entry per line without its CR LF; the first line has no leading blank.
const char* const ParamALines[] = {"0",      " 2.18",  " .563",  " 26.32", " 70.94", " 6.3", " 4.71",  " 9.63",
                                   " 16.96", " 62.40", " 24.59", " 25.98", " 32.22", " 0",   " 17.21", " 29.13",
                                   " 26.22", " 44.65", " 0",     " 0",     " .84",   " .55"};
const char* const ParamBLines[] = {"-7.32", " 13.88", "-13.15", " 14.89", "-8.3",  "-5.46", "-5.46",
                                   " 8.73", "-1.23",  " 3.42",  "-3.51",  " 2.34", "-1.1",  " 3.33",
                                   "-1.06", " 6.56",  " 2.1",   " 9.36",  "-7.7",  "-10.3"};

TEST(ShippedPlayParams, BytesAreTheListedLines)
{
  // Rebuilds the expected bytes by ending every line with CR LF, the last one included.
  const auto joined = [](const auto& lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
  };
  EXPECT_EQ(embeddedTable("Text5"), joined(ParamALines));
  EXPECT_EQ(embeddedTable("Text6"), joined(ParamBLines));
}

TEST(ShippedPlayParams, LoadIntoColumnOne)
{
  auto r = std::make_unique<GameRecord>();
  // Loading A alone first lets the loop below see any write past A's last row in B's column 1,
  // which must still read zero.
  loadPlayParamA(*r, embeddedTable("Text5"));
  // The 22nd line has no row in PlayParamA: it must not land in the table stored after it.
  for (const auto& row : r->PlayParamB) ASSERT_EQ(row[1], 0.0f);
  loadPlayParamB(*r, embeddedTable("Text6"));
  // Row 1 takes the first line, "0": rows start at 1, so row 0 is not filled.
  EXPECT_EQ(r->PlayParamA[1][1], 0.0f);
  EXPECT_EQ(r->PlayParamA[3][1], 0.563f);
  EXPECT_EQ(r->PlayParamA[21][1], 0.84f);
  EXPECT_EQ(r->PlayParamB[1][1], -7.32f);
  EXPECT_EQ(r->PlayParamB[20][1], -10.3f);
  // A fills 21 rows and leaves the 22nd line unread; B fills 20. Each expected value comes from
  // std::stof on the same line.
  for (std::size_t k = 1; k <= 21; ++k) EXPECT_EQ(r->PlayParamA[k][1], std::stof(ParamALines[k - 1])) << "A row " << k;
  for (std::size_t k = 1; k <= 20; ++k) EXPECT_EQ(r->PlayParamB[k][1], std::stof(ParamBLines[k - 1])) << "B row " << k;
}

}  // namespace
}  // namespace canvora
