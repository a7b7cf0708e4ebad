/*
 * Checks the text forms of numbers shown on labels, rounding of halves to even, and reading a
 * number back from label text.
 */
#include <gtest/gtest.h>

#include "model/NumberForms.h"

using namespace canvora;

TEST(NumberForms, DisplayPlainAndLastCharacters)
{
  struct Case {
    int value;
    const char* display;
    const char* plain;
    const char* three;
    const char* two;
  };
  // displayForm puts a space before a number that is not negative and a minus before one that is.
  // plainDigits drops the sign. lastChars keeps the tail of the display form: 1045 gives "045",
  // -120 gives "120", and " 7", being shorter than three characters, stays whole.
  const Case cases[] = {
      {7, " 7", "7", " 7", " 7"},           {25, " 25", "25", " 25", "25"},          {100, " 100", "100", "100", "00"},
      {1045, " 1045", "1045", "045", "45"}, {12345, " 12345", "12345", "345", "45"}, {0, " 0", "0", " 0", " 0"},
      {-7, "-7", "7", "-7", "-7"},          {-120, "-120", "120", "120", "20"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(displayForm(c.value), c.display) << c.value;
    EXPECT_EQ(plainDigits(c.value), c.plain) << c.value;
    EXPECT_EQ(lastChars(c.value, 3), c.three) << c.value;
    EXPECT_EQ(lastChars(c.value, 2), c.two) << c.value;
  }
}

TEST(NumberForms, HalvesRoundToEven)
{
  const std::pair<double, long> cases[] = {{0.5, 0},  {1.5, 2},   {2.5, 2},    {3.5, 4},
                                           {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {10.5000001, 11}};
  // Only exact halves go to the even neighbour; 10.5000001 lies above the half and rounds up to
  // 11.
  for (auto [value, expected] : cases) EXPECT_EQ(bankersRound(value), expected) << value;
}

TEST(NumberForms, ReadsNumbersBackFromLabels)
{
  const std::pair<const char*, int> cases[] = {{" 2", 2}, {" 0", 0}, {"12", 12}, {"", 0}, {"-3", -3}, {"x", 0}};
  // A leading space is read past, and empty or non-numeric text reads as 0.
  for (auto [text, expected] : cases) EXPECT_EQ(readNumber(text), expected) << '"' << text << '"';
}
