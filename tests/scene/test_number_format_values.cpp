#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "scene/number_format.h"
#include "scene/scene_tokens.h"

namespace {

std::string formatted(double value) {
  char text[kMaxFixedLength];
  return std::string(text, formatValue(text, value));
}

uint64_t bitsOf(double value) {
  uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

double fromBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// What a key's value is to be written as, worked out on another road: printf's six decimals
// when the C library reads them back as the value, else the shortest text.
std::string expectedText(double value) {
  std::vector<char> text(400);
  std::snprintf(text.data(), text.size(), "%f", value);
  if (std::isfinite(value) && bitsOf(std::strtod(text.data(), nullptr)) == bitsOf(value)) {
    return text.data();
  }
  char shortest[64];
  return std::string(shortest, std::to_chars(shortest, shortest + sizeof shortest, value).ptr);
}

TEST(ValueFormat, KeepsSixDecimalsOnlyWhereTheyReadBackAsTheValue) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      // Six decimals that are the value's own text.
      {0.0, "0.000000"},
      {-0.0, "-0.000000"},
      {1.0, "1.000000"},
      {-123.456789, "-123.456789"},
      {0.000015, "0.000015"},
      {12345.678901, "12345.678901"},
      {123456789.5, "123456789.500000"},
      {1e22, "10000000000000000000000.000000"},
      // The double nearest to 1e23 has other digits, and they read back as it.
      {1e23, "99999999999999991611392.000000"},
      // A seventh significant digit, or values that six decimals would round away.
      {0.1234567, "0.1234567"},
      {9999.9999995, "9999.9999995"},
      {1234567.1234567, "1234567.1234567"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-6.510024e-06, "-6.510024e-06"},
      {2.5e-07, "2.5e-07"},
      {5e-07, "5e-07"},
      {-1e-09, "-1e-09"},
      {1e-300, "1e-300"},
      {DBL_MIN, "2.2250738585072014e-308"},
      {DBL_TRUE_MIN, "5e-324"},
      {-DBL_TRUE_MIN * 3, "-1.5e-323"},
      // Fixed and exponent form of one length: the fixed one; a shorter exponent form wins.
      {0.00012345678, "0.00012345678"},
      {1.2345678e-05, "1.2345678e-05"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(formatted(c.value), c.text) << std::hexfloat << c.value;
  }
}

// Values where six decimals go wrong most easily, and any doubles at all.
TEST(ValueFormat, MatchesSixDecimalsOrTheShortestTextOnHardAndRandomValues) {
  std::vector<double> values = {4.9999995e-7, 5.0000001e-7, 0.9999995, 0.99999949999, 9.9999996,
                                999999.9999995, 9999999999999.9995, 4503599627370496.5,
                                9007199254740993.0, DBL_MAX, -DBL_MAX, 1e13, -1e13, 1e4, -1e4,
                                std::nextafter(1e4, 0.0), std::nextafter(1e4, 1e5)};
  for (int k = -300; k <= 300; ++k) values.push_back(std::ldexp(k, -7));
  for (int k = 1; k <= 200; ++k) values.push_back(std::ldexp(2 * k + 1, -21));
  // Around powers of two the gap to the next smaller double is half the gap above: the doubles
  // beside them, and those nearest to the six-decimal texts beside them.
  for (int power = -24; power <= 14; ++power) {
    const double two = std::ldexp(1.0, power);
    double below = two;
    double above = two;
    for (int n = 0; n < 4; ++n) {
      values.insert(values.end(), {below, above});
      below = std::nextafter(below, 0.0);
      above = std::nextafter(above, 1e9);
    }
    const double millionths = std::nearbyint(two * 1e6);
    for (double step = -3; step <= 3; ++step) values.push_back((millionths + step) / 1e6);
  }
  std::mt19937_64 random(20270103);
  std::uniform_real_distribution<double> scene(-10000.0, 10000.0);
  std::uniform_int_distribution<int> exponent(-1074, 1023);
  for (int i = 0; i < 30000; ++i) {
    values.push_back(scene(random));
    values.push_back(std::ldexp(scene(random) / 10000.0, exponent(random)));
    const double any = fromBits(random());
    if (std::isfinite(any)) values.push_back(any);
  }
  for (double value : values) {
    ASSERT_EQ(formatted(value), expectedText(value)) << std::hexfloat << value;
  }
}

// Every whole part that the short road puts from its table, and larger ones, with decimals
// that carry nowhere: the value the reader makes of a six-decimal text is saved as that text.
TEST(ValueFormat, ValuesReadFromSixDecimalsAreSavedAsTheirText) {
  std::vector<int64_t> wholes;
  for (int64_t whole = 0; whole <= 10001; ++whole) wholes.push_back(whole);
  for (int64_t whole : {99999, 123456, 9999999, 123456789, 2147483647}) wholes.push_back(whole);
  for (int64_t whole : wholes) {
    for (int decimals : {0, 1, 5, 250000, 499999, 500000, 999999, 123457}) {
      for (const char* sign : {"", "-"}) {
        char text[64];
        std::snprintf(text, sizeof text, "%s%lld.%06d", sign, static_cast<long long>(whole),
                      decimals);
        const std::string line = std::string(text) + " 0.000000 0.000000 0.000000\n";
        size_t pos = 0;
        double value = 0.0;
        ASSERT_TRUE(readSceneDecimal(line, pos, value)) << text;
        ASSERT_EQ(formatted(value), text);
      }
    }
  }
}

// Whatever the value, the scene reader makes the written text into the same double: on the
// quick road inside a line and on the general road at the end of the text.
TEST(ValueFormat, WrittenTextReadsBackAsTheSameDouble) {
  std::mt19937_64 random(20270104);
  std::uniform_real_distribution<double> scene(-10000.0, 10000.0);
  std::uniform_int_distribution<int64_t> sevenDigits(-9999999, 9999999);
  std::uniform_int_distribution<int> exponent(-1074, 1023);
  const double divisors[] = {1e0, 1e3, 1e6, 1e7, 1e9, 1e12};
  std::vector<double> values;
  for (int i = 0; i < 40000; ++i) {
    values.push_back(scene(random));
    values.push_back(static_cast<double>(sevenDigits(random)) / divisors[i % 6]);
    values.push_back(std::ldexp(scene(random) / 10000.0, exponent(random)));
    const double any = fromBits(random());
    if (std::isfinite(any)) values.push_back(any);
  }
  for (uint64_t bits = 1; bits < 100; ++bits) values.push_back(fromBits(bits));
  values.push_back(-0.0);
  for (size_t first = 0; first < values.size(); first += 9) {
    std::string line;
    const size_t last = std::min(first + 9, values.size());
    for (size_t i = first; i < last; ++i) line += formatted(values[i]) + " ";
    size_t pos = 0;
    for (size_t i = first; i < last; ++i) {
      double read = 0.0;
      ASSERT_TRUE(readSceneDecimal(line, pos, read)) << line;
      ASSERT_EQ(bitsOf(read), bitsOf(values[i])) << formatted(values[i]);
      const std::string alone = formatted(values[i]);
      size_t end = 0;
      ASSERT_TRUE(readSceneDecimal(alone, end, read)) << alone;
      ASSERT_EQ(end, alone.size());
      ASSERT_EQ(bitsOf(read), bitsOf(values[i])) << alone;
    }
  }
}

}  // namespace
