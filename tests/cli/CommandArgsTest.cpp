/*
 * Checks how script command arguments are read. parseWhole accepts a bare optionally negative
 * integer, and Args reads words and bounded whole numbers in turn. Faults come out as ScriptError
 * messages naming the argument and its range. Real numbers are printed with enough digits to read
 * back as the same float.
 */
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "CommandArgs.h"
#include "Reals.h"

namespace canvora::cli {
namespace {

TEST(ParseWhole, AcceptsOnlyDigitsWithOptionalMinus)
{
  struct Case {
    const char* text;
    std::optional<long long> value;
  };
  const Case cases[] = {
      {"0", 0},
      {"42", 42},
      {"-7", -7},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+3", std::nullopt},
      {"1.5", std::nullopt},
      {"3x", std::nullopt},
      {" 3", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parseWhole(c.text), c.value) << '"' << c.text << '"';
}

TEST(Args, WholeNamesTheFaultAndTheRange)
{
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"71", "CardLoc index 71 out of range 1..70"},
      {"0", "CardLoc index 0 out of range 1..70"},
      {"x", "CardLoc index 'x' is not a whole number"},
      {"99999999999999999999", "CardLoc index 99999999999999999999 out of range 1..70"},
      {"   ", "missing CardLoc index"},
  };
  for (const Case& c : cases) {
    Args args(c.text);
    try {
      args.whole("CardLoc index", 1, 70);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const ScriptError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(Args, RestKeepsEverythingAfterOneBlank)
{
  struct Case {
    const char* text;
    int wordsFirst;
    const char* rest;
  };
  // rest() drops only the one blank before it and keeps inner and trailing blanks: "  two  blanks
  // " gives " two  blanks ".
  const Case cases[] = {
      {"", 0, ""},
      {" 12", 0, "12"},
      {"  two  blanks ", 0, " two  blanks "},
      {" 1 2 3 Tag with  blanks", 3, "Tag with  blanks"},
      {" 1 2 3", 3, ""},
  };
  for (const Case& c : cases) {
    Args args(c.text);
    for (int k = 0; k < c.wordsFirst; ++k) args.word("word");
    EXPECT_EQ(args.rest(), c.rest) << '"' << c.text << '"';
  }
}

TEST(Args, FinishRejectsLeftoverWords)
{
  Args args(" 5 6");
  args.whole("n", 0, 9);
  // finish throws while a word remains; once the second whole has taken the 6, finish passes.
  EXPECT_THROW(args.finish("x"), ScriptError);
  args.whole("n", 0, 9);
  EXPECT_NO_THROW(args.finish("x"));
}

TEST(Reals, NineDigitsReadBackAsTheSameFloat)
{
  const float values[] = {0.1f,
                          1.0f / 3.0f,
                          -2.5e-7f,
                          16777215.0f,
                          std::numeric_limits<float>::max(),
                          std::numeric_limits<float>::denorm_min(),
                          std::nextafter(1.0f, 2.0f)};
  for (float v : values) {
    // The text from formatReal, read back by strtof, must give the same float; the jsonReal value
    // must also cast back to it.
    EXPECT_EQ(std::strtof(formatReal(v).c_str(), nullptr), v) << formatReal(v);
    EXPECT_EQ(static_cast<float>(jsonReal(v)), v) << formatReal(v);
  }
  // Nine significant digits show 0.1f as 0.100000001.
  EXPECT_EQ(formatReal(0.1f), "0.100000001");
}

}  // namespace
}  // namespace canvora::cli
