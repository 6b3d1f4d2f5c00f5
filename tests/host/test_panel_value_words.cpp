// Values as script words: the number rules of `set`, `key` and `expect value`, and the %g form
// in which `controls` writes floats, the same on every platform.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "hostapi/panel_services.h"
#include "panels/value_text.h"
#include "script/key_words.h"

namespace {

// Checks the conversions between script words and values against tables of inputs and expected
// results: integers, floats and keys are read from words, and floats are written as text. An empty
// optional stands for a refused word. The functions take and return plain values, so no panel is
// made, and each loop streams its word or text to name a failing row.
TEST(PanelValueWords, IntegersAreSignedDecimalsWithin32Bits) {
  // A number out of range is refused, not wrapped or clamped: 2147483647 passes and 2147483648
  // does not. The 20-digit word would overflow 64 bits as well.
  const struct {
    const char* word;
    std::optional<int32_t> value;
  } cases[] = {
      {"0", 0},
      {"-0", 0},
      {"+12", 12},
      {"007", 7},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+-1", std::nullopt},
      {"1e3", std::nullopt},
      {"0x10", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(host::integerWord(c.word), c.value) << c.word;
}

TEST(PanelValueWords, FloatsAreWholeWordStrtodNumbersInAnyLocale) {
  // Hexadecimal floats count too: 0X1P-2 is 1 * 2^-2 = 0.25, and -0x.8 is -8/16 = -0.5. The word
  // 1e999 overflows a double and is refused, although infinity by name is accepted below.
  const struct {
    const char* word;
    std::optional<double> value;
  } cases[] = {
      {"1.5", 1.5},          {"-.5", -0.5},        {"+5.", 5.0},           {"2e3", 2000.0},
      {"+.5e+1", 5.0},       {"0X1P-2", 0.25},     {"-0x.8", -0.5},        {"1e999", std::nullopt},
      {"1,5", std::nullopt}, {"1e", std::nullopt}, {"e5", std::nullopt},   {"--1", std::nullopt},
      {"0x", std::nullopt},  {"", std::nullopt},   {"1.5 ", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(host::floatWord(c.word), c.value) << c.word;
  EXPECT_EQ(host::floatWord("-Infinity"), -HUGE_VAL);
  // NaN is unequal to itself, so it cannot be a row compared with EXPECT_EQ. The ASSERT keeps the
  // next line from dereferencing an empty optional.
  ASSERT_TRUE(host::floatWord("nan"));
  EXPECT_TRUE(std::isnan(*host::floatWord("nan")));
}

TEST(PanelValueWords, FloatsAreListedAsPrintfGWritesThem) {
  // Six significant digits are kept, so 0.1234567 rounds to 0.123457. The exponent form starts at
  // 1e6 and below 0.0001, with at least two exponent digits.
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {2.5, "2.5"},
      {0.1234567, "0.123457"},
      {100000.0, "100000"},
      {1e6, "1e+06"},
      {123456789.0, "1.23457e+08"},
      {1e-5, "1e-05"},
      {0.0001, "0.0001"},
      {-360.0, "-360"},
      {HUGE_VAL, "inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(host::floatText(c.value), c.text) << c.text;
}

TEST(PanelValueWords, KeysAreNamesSingleCharactersOrHexCodes) {
  // A single character stands for itself even when it is a digit: "0" gives '0', not code 0. Names
  // are matched by case, so "left" is refused.
  const struct {
    const char* word;
    std::optional<int32_t> code;
  } cases[] = {
      {"F1", KeyF1},
      {"Left", KeyLeft},
      {"Delete", KeyDelete},
      {"x", 'x'},
      {" ", ' '},
      {"0x2C", 0x2C},
      {"0X7fffffff", INT32_MAX},
      {"0", '0'},
      {"left", std::nullopt},
      {"F2", std::nullopt},
      {"0x", std::nullopt},
      {"0x1g", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(host::keyWord(c.word), c.code) << c.word;
  EXPECT_EQ(host::keyWord("\xe9"), 0xe9);  // a byte above 127 is not a negative code
}

}  // namespace
