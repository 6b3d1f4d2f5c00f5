// The number reads: what they take, where they stop, and what is unreadable.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scene/scene_tokens.h"

namespace {

template <typename T>
struct ReadCase {
  std::string text;
  bool readable;
  T value;     // when readable
  size_t end;  // where the read leaves the position: unchanged when unreadable
};

// Runs every case through `read`; an unreadable number leaves the value alone.
template <typename T, typename Read>
void checkReads(const std::vector<ReadCase<T>>& cases, Read read) {
  for (const ReadCase<T>& c : cases) {
    SCOPED_TRACE("\"" + c.text + "\"");
    size_t pos = 0;
    T value = -99;
    ASSERT_EQ(read(c.text, pos, value), c.readable);
    EXPECT_EQ(value, c.readable ? c.value : T(-99));
    EXPECT_EQ(pos, c.end);
  }
}

TEST(ReaderTokens, Integers) {
  checkReads<int32_t>({
      {"42", true, 42, 2},
      {" \t\r\n 7 8", true, 7, 6},
      {"+15", true, 15, 3},
      {"-0012", true, -12, 5},
      {"12abc", true, 12, 2},
      {"3.75", true, 3, 1},
      {"-999999999", true, -999999999, 10},
      {"+0000000001", true, 1, 11},
      {"2147483647", true, INT32_MAX, 10},
      {"-2147483648", true, INT32_MIN, 11},
      {"2147483648", false, 0, 0},
      {"-2147483649", false, 0, 0},
      {"99999999999999999999", false, 0, 0},
      {"", false, 0, 0},
      {"  \n", false, 0, 0},
      {"-", false, 0, 0},
      {"+-1", false, 0, 0},
      {"- 1", false, 0, 0},
      {"x1", false, 0, 0},
  }, readSceneInteger);
}

// A number with at least this much text after it may be read eight characters at a time.
const std::string kRoomBehind(20, ' ');

template <typename T>
std::vector<ReadCase<T>> withRoomBehind(std::vector<ReadCase<T>> cases) {
  for (ReadCase<T>& c : cases) c.text += kRoomBehind;
  return cases;
}

TEST(ReaderTokens, Decimals) {
  const std::vector<ReadCase<double>> cases = {
      {"1.5", true, 1.5, 3},
      {"\n  -0.25 ", true, -0.25, 8},
      {"+2e3", true, 2000.0, 4},
      {"1E-2x", true, 0.01, 4},
      {"5.", true, 5.0, 2},
      {".5", true, 0.5, 2},
      {"-.5", true, -0.5, 3},
      {"7", true, 7.0, 1},
      {"0x10", true, 0.0, 1},
      {"1.2.3", true, 1.2, 3},
      {"0.1000000000000000055511151231257827", true, 0.1, 36},
      {"123456789012345678901234567890", true, 123456789012345678901234567890.0, 30},
      {"1e22", true, 1e22, 4},
      {"1e23", true, 1e23, 4},
      {"4.9e-324", true, 4.9e-324, 8},
      {"1e0005", true, 1e5, 6},
      {"1e", false, 0, 0},
      {"1e+", false, 0, 0},
      {"1e400", false, 0, 0},
      {".", false, 0, 0},
      {"-", false, 0, 0},
      {"+-1", false, 0, 0},
      {"inf", false, 0, 0},
      {"nan", false, 0, 0},
      {"", false, 0, 0},
      {"1234567.1234567", true, 1234567.1234567, 15},
      {"12345678.5", true, 12345678.5, 10},
      {"0.12345678", true, 0.12345678, 10},
      {"-9999999.9999999", true, -9999999.9999999, 16},
      {"00000000000000000000001.5", true, 1.5, 25},
      {"1.5e2", true, 150.0, 5},
      {"2.E1", true, 20.0, 4},
      {"3-4", true, 3.0, 1},
      {"1.5\n2", true, 1.5, 3},
  };
  checkReads(cases, readSceneDecimal);
  checkReads(withRoomBehind(cases), readSceneDecimal);
}

// Short decimals take a quicker road than long ones; both must give the correctly rounded
// double, the one that from_chars gives.
TEST(ReaderTokens, DecimalsRoundAsFromChars) {
  std::mt19937_64 random(7);
  const char* formats[] = {"%.6f", "%.3f", "%.17g", "%.15g", "%g", "%.9e", "%.1f", "%.7f", "%.8f"};
  char buffer[400];
  for (int i = 0; i < 200000; ++i) {
    const double magnitude = std::ldexp(static_cast<double>(random() >> 11) / 9007199254740992.0,
                                        static_cast<int>(random() % 120) - 60);
    const double source = (random() & 1) ? -magnitude : magnitude;
    const int length = std::snprintf(buffer, sizeof buffer, formats[i % 9], source);
    const std::string number(buffer, static_cast<size_t>(length));
    double expected = 0;
    std::from_chars(number.data(), number.data() + number.size(), expected);
    for (const std::string& text : {number, number + kRoomBehind}) {
      size_t pos = 0;
      double value = 0;
      ASSERT_TRUE(readSceneDecimal(text, pos, value)) << text;
      ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
      ASSERT_EQ(pos, number.size()) << text;
    }
  }
}

TEST(ReaderTokens, NegativeZeroKeepsItsSign) {
  size_t pos = 0;
  double value = 1;
  ASSERT_TRUE(readSceneDecimal("-0.0", pos, value));
  EXPECT_TRUE(std::signbit(value));
}

TEST(ReaderTokens, WordsAndSpace) {
  const std::string text = " \v\fEndBehavior\t1 ";
  size_t pos = 0;
  std::string_view word;
  ASSERT_TRUE(readSceneWord(text, pos, word));
  EXPECT_EQ(word, "EndBehavior");
  EXPECT_EQ(skipSceneSpace(text, pos), 15u);
  pos = 16;
  EXPECT_FALSE(readSceneWord(text, pos, word));
  EXPECT_EQ(skipSceneSpace(text, 16), text.size());
}

}  // namespace
