/*
 * Tests the table parsers against hand-built text. Each record starts with every weight and play
 * parameter set to a sentinel, so a cell still holding it was never written. loadWeightTable reads
 * fixed seven-byte records, scaled to hundredths, into one round's column and returns the count
 * read. loadWeightFolder reads Text1 to Text4 in order and names the first round that fails.
 * loadPlayParamA and loadPlayParamB read CR-ended lines into column 1 of their tables.
 */
#include "ai/TableLoaders.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "model/GameRecord.h"

namespace canvora {
namespace {

// A value no test input produces, so any cell still holding it was left untouched.
constexpr float Untouched = 99.5f;

std::unique_ptr<GameRecord> filledRecord()
{
  auto r = std::make_unique<GameRecord>();
  for (auto& row : r->Weights) row.fill(Untouched);
  for (auto& row : r->PlayParamA) row.fill(Untouched);
  for (auto& row : r->PlayParamB) row.fill(Untouched);
  return r;
}

// Record i holds " iii." with iii = i mod 1000, so every weight shows where it was read.
std::string indexedRecords(int count)
{
  std::string text;
  for (int i = 1; i <= count; ++i) {
    char field[8];
    // "%4d." writes five characters plus the terminator, which fits in eight; i = 1 gives "   1.",
    // which reads back as 0.01.
    std::snprintf(field, sizeof field, "%4d.", i % 1000);
    text += field;
    text += "\r\n";
  }
  return text;
}

// The expected value of record i: for example, i = 1234 writes " 234.", read as 2.34.
float indexedWeight(int i) { return static_cast<float>((i % 1000) / 100.0); }

TEST(WeightTable, FieldsReadAsHundredths)
{
  struct Case {
    const char* field;
    float expected;
  };
  // The field's number is divided by 100: " 311." reads 311 and gives 3.11. Blanks between digits
  // are skipped ("1 2 3" gives 1.23), and reading stops at a second point or a letter ("1.2.3"
  // gives 0.012, " 5.x7" gives 0.05).
  const Case cases[] = {
      {" 9.40", 0.094f}, {"-14.7", -0.147f}, {"-.536", -0.00536f}, {" 311.", 3.11f}, {"  -1 ", -0.01f}, {"abcde", 0.0f},
      {"     ", 0.0f},   {"1.2.3", 0.012f},  {"- 12", -0.12f},     {"1 2 3", 1.23f}, {"12-34", 0.12f},  {"+1.00", 0.0f},
      {"-    ", 0.0f},   {"  .  ", 0.0f},    {"--1  ", 0.0f},      {" 5.x7", 0.05f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    auto r = filledRecord();
    // One field is one record, so the count is 1 even when the field parses to zero.
    EXPECT_EQ(loadWeightTable(*r, 1, std::string(c.field) + "\r\n"), 1);
    EXPECT_EQ(r->Weights[1][1], c.expected);
  }
}

TEST(WeightTable, RecordCountFollowsLength)
{
  const auto cut = [](std::string text, std::size_t chars) {
    text.resize(text.size() - chars);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;
    std::size_t length;
    int records;
  };
  // Trace: two records are 14 bytes. Cutting 3 leaves the second record four field characters,
  // which still count (2 records). Cutting 4 leaves three, and only 1 record is read. A longer
  // table stops at WeightCount.
  const Case cases[] = {
      {"whole table", indexedRecords(WeightCount), 27167, WeightCount},
      {"final CR LF missing", cut(indexedRecords(WeightCount), 2), 27165, WeightCount},
      {"short table", indexedRecords(10), 70, 10},
      {"longer than the network", indexedRecords(WeightCount + 20), 27307, WeightCount},
      {"final record cut to four characters", cut(indexedRecords(2), 3), 11, 2},
      {"final record cut to three characters", cut(indexedRecords(2), 4), 10, 1},
      {"empty", "", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.text.size(), c.length);
    auto r = filledRecord();
    ASSERT_EQ(loadWeightTable(*r, 3, c.text), c.records);
    for (int i = 1; i <= WeightCount; ++i) {
      ASSERT_EQ(r->Weights[i][3], i <= c.records ? indexedWeight(i) : Untouched) << "weight " << i;
      // Every other round's column, and column 0, must keep the sentinel.
      for (int other : {0, 1, 2, 4}) ASSERT_EQ(r->Weights[i][other], Untouched) << "weight " << i;
    }
    for (const auto& row : r->PlayParamA)  // the table stored right after the weights
      for (float p : row) ASSERT_EQ(p, Untouched);
  }
}

TEST(WeightTable, RoundOutsideOneToFourReadsNothing)
{
  // Each out-of-range round reads no records and writes no weight in any column.
  for (int round : {-1, 0, 5}) {
    auto r = filledRecord();
    EXPECT_EQ(loadWeightTable(*r, round, indexedRecords(5)), 0) << round;
    for (const auto& row : r->Weights)
      for (float w : row) ASSERT_EQ(w, Untouched);
  }
}

// A folder as the trainer writes it: each round's table read into its own set; the first
// round whose table is missing or short is named, and later files are not read.
TEST(WeightFolder, ReadsEachRoundsTableAndNamesTheFirstThatFails)
{
  // The process id in the folder name keeps concurrent test runs apart.
  const auto folder = std::filesystem::temp_directory_path() / ("canvora-weightfolder-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto write = [&](int round, int records) {
    // Binary mode keeps the CR LF pairs as written.
    std::ofstream(folder / ("Text" + std::to_string(round) + ".txt"), std::ios::binary) << indexedRecords(records);
  };
  for (int round = 1; round <= RoundCount; ++round) write(round, WeightCount);
  auto r = filledRecord();
  // 0 means every round's table loaded in full.
  EXPECT_EQ(loadWeightFolder(*r, folder), 0);
  for (int round = 1; round <= RoundCount; ++round)
    for (int i : {1, 999, WeightCount}) EXPECT_EQ(r->Weights[i][round], indexedWeight(i)) << round << " " << i;

  // One record short in table 3 makes round 3 the first round that fails.
  write(3, WeightCount - 1);
  EXPECT_EQ(loadWeightFolder(*filledRecord(), folder), 3);
  // With Text2 gone, round 2 fails before round 3 is reached.
  std::filesystem::remove(folder / "Text2.txt");
  r = filledRecord();
  EXPECT_EQ(loadWeightFolder(*r, folder), 2);
  EXPECT_EQ(r->Weights[1][3], Untouched) << "nothing after the missing table is read";
  std::filesystem::remove_all(folder);
}

TEST(PlayParams, FieldsRunFromCrToCr)
{
  struct Case {
    const char* name;
    std::string text;
    std::vector<float> leading;  // rows 1.. ; every later row reads 0
  };
  // Trace "a lone LF does not": the first field runs to the first CR and reads 1, stopping at the
  // LF. The second field starts with that CR LF's LF and reads 3, so row 2 gets 3.
  const Case cases[] = {
      {"later fields start with the previous LF", "5\r\n 6\r\n\t7\r\n\n\n8\r\n", {5, 6, 7, 8}},
      {"a lone CR ends a field", "1\r2\r3\r", {1, 2, 3}},
      {"a lone LF does not", "1\n2\r\n3\r\n", {1, 3}},
      {"signs and fractions", "+3.5\r\n-.25\r\n 8.\r\n.\r\n-\r\n", {3.5f, -0.25f, 8, 0, 0}},
      {"the number stops at a blank", "- 4\r\n 1 2\r\n", {0, 1}},
      {"letters", "abc\r\n x5\r\n 7z\r\n", {0, 0, 7}},
      {"fewer lines than values", "1\r\n2\r\n", {1, 2}},
      {"no CR at all", " 12.5\n 3", {12.5f}},
      {"empty", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = filledRecord();
    loadPlayParamA(*r, c.text);
    for (std::size_t k = 1; k <= 21; ++k)
      EXPECT_EQ(r->PlayParamA[k][1], k <= c.leading.size() ? c.leading[k - 1] : 0.0f) << "row " << k;
    // Row 0 is never written by the loader.
    EXPECT_EQ(r->PlayParamA[0][1], Untouched);
  }
}

TEST(PlayParams, EachTableReadsItsOwnNumberOfLines)
{
  std::string text;
  // 23 lines " 1" to " 23", more than either table has rows.
  for (int k = 1; k <= 23; ++k) text += " " + std::to_string(k) + "\r\n";
  auto r = filledRecord();
  loadPlayParamA(*r, text);
  loadPlayParamB(*r, text);
  // A fills one row per line for all its rows after 0; B stops after 20, so its later rows keep
  // the sentinel.
  for (std::size_t k = 1; k < r->PlayParamA.size(); ++k) EXPECT_EQ(r->PlayParamA[k][1], static_cast<float>(k)) << k;
  for (std::size_t k = 1; k < r->PlayParamB.size(); ++k)
    EXPECT_EQ(r->PlayParamB[k][1], k <= 20 ? static_cast<float>(k) : Untouched) << k;
}

}  // namespace
}  // namespace canvora
