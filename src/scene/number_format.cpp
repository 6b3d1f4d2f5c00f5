#include "scene/number_format.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "scene/scene_tokens.h"

namespace {

using fixed6::kScale;

// Below this magnitude a value times a million fits in 64 bits, and is formatted from that
// exact integer; larger values, infinities and NaN go through std::to_chars.
constexpr double kExactLimit = 1e13;

struct Wide {
  uint64_t high;
  uint64_t low;
};

// m × factor in full, for m below 2^64 and factor below 2^32.
Wide multiply(uint64_t m, uint32_t factor) {
  const uint64_t lowPart = (m & 0xffffffffu) * factor;
  const uint64_t highPart = (m >> 32) * factor;
  Wide product;
  product.low = lowPart + (highPart << 32);
  product.high = (highPart >> 32) + (product.low < lowPart ? 1 : 0);
  return product;
}

// n / 2^shift rounded to the nearest integer, ties to even (as printf rounds the exact binary
// value), for 0 < shift, n below 2^74 and a quotient that fits in 64 bits.
uint64_t roundedShift(Wide n, int shift) {
  if (shift >= 75) return 0;  // n is below half of 2^shift
  uint64_t quotient;
  Wide rest;
  Wide half;
  if (shift < 64) {
    quotient = (n.low >> shift) | (n.high << (64 - shift));
    rest = {0, n.low & ((uint64_t{1} << shift) - 1)};
    half = {0, uint64_t{1} << (shift - 1)};
  } else if (shift == 64) {
    quotient = n.high;
    rest = {0, n.low};
    half = {0, uint64_t{1} << 63};
  } else {
    quotient = n.high >> (shift - 64);
    rest = {n.high & ((uint64_t{1} << (shift - 64)) - 1), n.low};
    half = {uint64_t{1} << (shift - 65), 0};
  }
  const bool above = rest.high > half.high || (rest.high == half.high && rest.low > half.low);
  const bool tie = rest.high == half.high && rest.low == half.low;
  if (above || (tie && (quotient & 1) != 0)) ++quotient;
  return quotient;
}

// |value| × 10^6, rounded, for a finite value below kExactLimit in magnitude.
uint64_t scaledMagnitude(double value) {
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int exponent = (biased == 0 ? 1 : biased) - 1075;  // |value| = mantissa × 2^exponent
  if (exponent >= 0) return (mantissa << exponent) * kScale;
  return roundedShift(multiply(mantissa, kScale), -exponent);
}

}  // namespace

namespace fixed6 {

namespace {

constexpr WholePartTable makeWholePartTable() {
  WholePartTable table{};
  for (uint64_t n = 0; n < 10000; ++n) {
    uint64_t digits = 0;
    uint64_t count = 0;
    for (uint64_t rest = n; count == 0 || rest > 0; rest /= 10, ++count) {
      digits = digits << 8 | ('0' + rest % 10);
    }
    table.heads[n] = digits | uint64_t{'.'} << (8 * count) | (count + 1) << 56;
  }
  return table;
}

constexpr ThreeDigitTable makeThreeDigitTable() {
  ThreeDigitTable table{};
  for (int n = 0; n < 1000; ++n) {
    table.digits[n][0] = static_cast<char>('0' + n / 100);
    table.digits[n][1] = static_cast<char>('0' + n / 10 % 10);
    table.digits[n][2] = static_cast<char>('0' + n % 10);
  }
  return table;
}

}  // namespace

const WholePartTable kWholeParts = makeWholePartTable();
const ThreeDigitTable kThreeDigits = makeThreeDigitTable();

char* formatExactly(char* out, double value) {
  if (!(value > -kExactLimit && value < kExactLimit)) {
    // The room always suffices for a double, so the result is never an error.
    return std::to_chars(out, out + kMaxFixedLength, value, std::chars_format::fixed, 6).ptr;
  }
  const uint64_t scaled = scaledMagnitude(value);
  // As printf: -0.0 and tiny negatives keep the sign.
  *out = '-';
  out += std::signbit(value) ? 1 : 0;
  const uint64_t whole = scaled / kScale;
  const auto decimals = static_cast<uint32_t>(scaled % kScale);
  if (kWordsInMemoryOrder && whole < 10000) {
    return putShortFixed(out, static_cast<uint32_t>(whole), decimals);
  }
  out = std::to_chars(out, out + kMaxFixedLength, whole).ptr;
  *out++ = '.';
  return putSixDigits(out, decimals);
}

char* formatValueOtherwise(char* out, double value) {
  // Infinities and NaN have one text, which no read takes back.
  if (std::isfinite(value)) {
    char* const end = formatExactly(out, value);
    // The reader's own read of the text, on every build: where the arithmetic is wider than
    // double (x87), it is the only one that says what the reader will make of it.
    double readBack = 0.0;
    const size_t length = static_cast<size_t>(end - out);
    if (anyDecimalEnd(std::string_view(out, length), 0, readBack) == length &&
        std::bit_cast<uint64_t>(readBack) == std::bit_cast<uint64_t>(value)) {
      return end;
    }
  }
  // The room always suffices for a double, so the result is never an error.
  return std::to_chars(out, out + kMaxFixedLength, value).ptr;
}

}  // namespace fixed6

char* formatAnyInt(char* out, int32_t value) {
  return std::to_chars(out, out + kMaxIntLength, value).ptr;
}
