// The number reads: what they take, where they stop, and what is unreadable.
#include <charconv>
#include <cmath>
#include <system_error>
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

// What a read of the number at `pos` must give, worked out the slow way: the extent of the
// number by its grammar, its value from from_chars.
struct Expected {
  bool readable = false;
  double decimal = 0;
  int32_t integer = 0;
  size_t end = 0;
};

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

Expected expectedDecimal(const std::string& text, size_t pos) {
  size_t at = pos;
  while (at < text.size() && isSpace(text[at])) ++at;
  const size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const size_t digits = at;
  while (at < text.size() && isDigitChar(text[at])) ++at;
  size_t count = at - digits;
  if (at < text.size() && text[at] == '.') {
    const size_t point = ++at;
    while (at < text.size() && isDigitChar(text[at])) ++at;
    count += at - point;
  }
  if (count == 0) return {};
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    const size_t exponentDigits = exponent;
    while (exponent < text.size() && isDigitChar(text[exponent])) ++exponent;
    if (exponent == exponentDigits) return {};
    at = exponent;
  }
  const size_t from = text[start] == '+' ? start + 1 : start;
  Expected expected;
  const auto result = std::from_chars(text.data() + from, text.data() + at, expected.decimal);
  expected.readable = result.ec == std::errc() && result.ptr == text.data() + at;
  expected.end = at;
  return expected;
}

Expected expectedInteger(const std::string& text, size_t pos) {
  size_t at = pos;
  while (at < text.size() && isSpace(text[at])) ++at;
  const size_t from = at < text.size() && text[at] == '+' ? at + 1 : at;
  Expected expected;
  const auto result = std::from_chars(text.data() + from, text.data() + text.size(), expected.integer);
  // from_chars would take a minus after a plus: no number has two signs.
  const bool twoSigns = from > at && from < text.size() && text[from] == '-';
  expected.readable = result.ec == std::errc() && !twoSigns;
  expected.end = static_cast<size_t>(result.ptr - text.data());
  return expected;
}

// Reads every number of `text` in turn, as the reader walks a key, and compares each read
// with the slow way, bit for bit and position for position.
void checkNumberRun(const std::string& text, bool decimals) {
  size_t pos = 0;
  while (pos < text.size()) {
    const Expected expected = decimals ? expectedDecimal(text, pos) : expectedInteger(text, pos);
    size_t at = pos;
    if (decimals) {
      double value = -99;
      ASSERT_EQ(readSceneDecimal(text, at, value), expected.readable) << text.substr(pos, 40);
      if (!expected.readable) return;
      ASSERT_EQ(std::memcmp(&value, &expected.decimal, sizeof value), 0) << text.substr(pos, 40);
    } else {
      int32_t value = -99;
      ASSERT_EQ(readSceneInteger(text, at, value), expected.readable) << text.substr(pos, 40);
      if (!expected.readable) return;
      ASSERT_EQ(value, expected.integer) << text.substr(pos, 40);
    }
    ASSERT_EQ(at, expected.end) << text.substr(pos, 40);
    pos = at;
  }
}

// The shapes at the edges of the quick roads: the count of whole and fraction digits around
// their limits, signs, what stands after the number, and numbers close to the end of the text,
// where there is no room for a quick read.
TEST(ReaderTokens, QuickRoadEdgesReadAsTheSlowWay) {
  const std::string numbers[] = {
      "0", "7", "-0", "+0", "1234567", "12345678", "-1234567", "+12345678", "123456789",
      "0.000000", "-0.000000", "1.000000", "9999999.999999", "-9999999.999999", "12345678.000000",
      "0.0000005", "0.1234567", "0.12345678", "1234567.1234567", "-1234567.1234567",
      "12345678.1234567", "1.5", "-0.5", "180.0", "3.", "-3.", ".5", "-.5", "+.5", ".",
      "-", "+", "--1", "+-1", "-+1", "1.000000e3", "1.000000E-3", "2.5e", "2.5e+", "1.5e400",
      "0.000001", "4503599627370496.0", "9007199254740993", "9007199254740993.000000",
      "1e22", "1e23", "0.999999", "999.9999995", "1.2.3", "1.000000.5", "-0.000000x",
      // Six decimals with one, two and more whole digits, which take different roads, and
      // with either sign.
      "9.999999", "-9.999999", "99.999999", "-99.999999", "100.000000", "-100.000000",
      "+12.500000", "+123.500000", "-00.000000", "000.000000", "123456.999999",
      "-123456.999999", "1234567.000000", "-1234567.000000", "5.00000", "5.0000000",
      "9.9999999", "12.12345678", "1.000000e5", "-5.000000E+2", "7.000000e",
      // Next to the zero and the one that are recognised whole.
      "+0.000000", "+1.000000", "-1.000000", "01.000000", "10.000000", "1.000001", "0.000010",
      "2.000000", "1.0000000", "0.0000000"};
  const std::string afters[] = {"", " ", "\n", "\r\n", "x", "e", "E", ".", "-", "  \n  9",
                                // What may stand after six decimals: blanks, control
                                // characters, bytes beyond ASCII, other signs.
                                "\t", "\v", "\f", "\r", std::string(1, '\0'), "\x01", "\x1f",
                                "\x7f", "\x80", "\xa0", "\xa1", "\xff", ",", "+", "5"};
  for (const std::string& number : numbers) {
    for (const std::string& after : afters) {
      for (const std::string& room : {std::string(), std::string(20, ' '), std::string(3, ' ')}) {
        const std::string text = " " + number + after + room;
        SCOPED_TRACE("\"" + text + "\"");
        checkNumberRun(text, true);
        checkNumberRun(text, false);
      }
    }
  }
}

// Runs of numbers in the layouts that scene files hold: the writer's six decimals, "%1.1f" and
// no decimals, integers, and the general forms of other writers, each run read number by number
// through every road.
TEST(ReaderTokens, NumberRunsInEveryLayoutReadAsTheSlowWay) {
  std::mt19937_64 random(20261222);
  const char* formats[] = {"%f", "%1.1f", "%.0f", "%.3f", "%.7f", "%.8f", "%g", "%.17g", "%e"};
  char buffer[400];
  for (const char* format : formats) {
    SCOPED_TRACE(format);
    std::string run;
    for (int i = 0; i < 20000; ++i) {
      const int scale = static_cast<int>(random() % 20) - 8;
      const double magnitude = static_cast<double>(random() % 100000000) * std::pow(10.0, scale - 6);
      const double value = (random() & 1) ? -magnitude : magnitude;
      std::snprintf(buffer, sizeof buffer, format, value);
      run += buffer;
      run += (i % 9 == 8) ? "\n  " : " ";
    }
    checkNumberRun(run, true);
  }
  std::string integers;
  for (int i = 0; i < 20000; ++i) {
    const int digits = static_cast<int>(random() % 11);
    int64_t value = static_cast<int64_t>(random() % 10000000000ull);
    for (int d = digits; d < 10; ++d) value /= 10;
    integers += ((random() & 1) ? "-" : (random() & 1) ? "+" : "") + std::to_string(value);
    integers += (i % 2) ? "\n  " : " ";
  }
  checkNumberRun(integers, false);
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
