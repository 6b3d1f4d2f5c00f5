#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "scene/number_format.h"

namespace {

// The six-decimal text of any double, which a key's value keeps when it reads back as it.
std::string fixed6(double value) {
  char text[kMaxFixedLength];
  return std::string(text, fixed6::formatExactly(text, value));
}

std::string printfFixed(double value) {
  std::vector<char> text(400);
  std::snprintf(text.data(), text.size(), "%f", value);
  return text.data();
}

double fromBits(uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

// Values where fixed notation goes wrong most easily.
std::vector<double> hardValues() {
  std::vector<double> values = {0.0, -0.0, 1.0, -1.0, 0.5, -0.5, 1e-7, -1e-7, 4.9999995e-7,
                                5e-7, 5.0000001e-7, -5e-7, 0.9999995, 0.99999949999, 9.9999996,
                                -9.9999996, 999999.9999995, 123456.789, 0.1, 0.2, 0.3,
                                1e15, 1e16, 1e17, 1e22, 1e23, 1e100, 1e300, -1e300, DBL_MAX,
                                -DBL_MAX, DBL_MIN, DBL_TRUE_MIN, 4503599627370496.5,
                                9007199254740993.0, 2147483647.0, -2147483648.0, 1e13, -1e13,
                                std::nextafter(1e13, 0.0), 9999999999999.9995, 0.0000015,
                                1e4, -1e4, std::nextafter(1e4, 0.0), std::nextafter(-1e4, 0.0),
                                std::nextafter(1e4, 1e5), 9999.9999995, -9999.9999995,
                                0.0000025, 1e-300, -1e-300};
  // Exact binary fractions whose seventh decimal is a tie: 2^-7 = 0.0078125 and its multiples.
  for (int k = -300; k <= 300; ++k) values.push_back(std::ldexp(k, -7));
  for (int k = 1; k <= 200; ++k) values.push_back(std::ldexp(2 * k + 1, -21));
  // Values that sit on either side of a rounding step, small and up to where the least
  // significant bit of a double is the widest that the quick rounding takes.
  for (double base : {0.0, 1.0, 511.0, 8191.0, 9999.0}) {
    for (int k = 0; k < 1000; ++k) {
      const double step = base + k * 1e-6 + 5e-7;
      double below = step;
      double above = step;
      for (int n = 0; n < 3; ++n) {
        values.push_back(below);
        values.push_back(above);
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1e9);
      }
      values.push_back(-step);
    }
  }
  return values;
}

TEST(NumberFormat, FixedMatchesPrintfOnHardValues) {
  for (double value : hardValues()) {
    EXPECT_EQ(fixed6(value), printfFixed(value)) << "bits of the value: " << std::hexfloat << value;
  }
}

TEST(NumberFormat, FixedMatchesPrintfOnManyRandomValues) {
  std::mt19937_64 random(20261222);
  std::uniform_real_distribution<double> scene(-10000.0, 10000.0);
  std::uniform_int_distribution<int> exponent(-60, 1023);
  for (int i = 0; i < 50000; ++i) {
    const double everyday = scene(random);
    ASSERT_EQ(fixed6(everyday), printfFixed(everyday)) << std::hexfloat << everyday;
    // Any finite double, large magnitudes included.
    const double wide = std::ldexp(scene(random) / 10000.0, exponent(random));
    ASSERT_EQ(fixed6(wide), printfFixed(wide)) << std::hexfloat << wide;
    const double bits = fromBits(random());
    if (std::isfinite(bits)) {
      ASSERT_EQ(fixed6(bits), printfFixed(bits)) << std::hexfloat << bits;
    }
  }
}

// Every whole part that the short layout puts from its table, with fractions that carry into
// it and across the point (x.9999995 and the doubles beside it, 9999.9999995 to 10000), and
// fractions whose seventh decimal is an exact tie (k / 128), as printf gives them.
TEST(NumberFormat, FixedMatchesPrintfForEveryShortWholePart) {
  for (int whole = 0; whole < 10001; ++whole) {
    for (double fraction : {0.0, 0.000001, 0.25, 0.5000005, 0.9999994, 0.9999995, 0.9999996,
                            0.0078125, 0.5078125, 0.9921875}) {
      for (double value : {whole + fraction, -(whole + fraction)}) {
        for (double near : {std::nextafter(value, -1e9), value, std::nextafter(value, 1e9)}) {
          ASSERT_EQ(fixed6(near), printfFixed(near)) << std::hexfloat << near;
        }
      }
    }
  }
}

TEST(NumberFormat, NegativeZeroAndTinyNegativesKeepTheirSign) {
  EXPECT_EQ(fixed6(-0.0), "-0.000000");
  EXPECT_EQ(fixed6(-1e-9), "-0.000000");
  EXPECT_EQ(fixed6(0.9999996), "1.000000");
}

TEST(NumberFormat, IntegersAcrossTheWholeRange) {
  std::vector<int32_t> values = {123456789, -123456789, std::numeric_limits<int32_t>::max(),
                                 std::numeric_limits<int32_t>::min()};
  // Every value of the short road and its neighbours on both sides.
  for (int32_t value = -10001; value <= 10001; ++value) values.push_back(value);
  for (int32_t value : values) {
    char text[kMaxIntLength];
    const std::string formatted(text, formatInt(text, value));
    if (formatted != std::to_string(value)) FAIL() << value << " gave " << formatted;
  }
}

}  // namespace
