#include "scene/number_format.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

constexpr uint64_t kMillion = 1000000;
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

// Below this magnitude the product |value| × 10^6 as one double operation gives (less than
// 2^34, so at most 2^-20 from the exact product) rounds as the exact product does, unless it
// lies within kTieMargin of a half. Where the arithmetic runs in a wider format than double
// (x87), the exact road is always taken.
constexpr bool kRoundedProductIsDouble = FLT_EVAL_METHOD == 0;
constexpr double kRoundedProductLimit = 1e4;
constexpr double kTieMargin = 1.0 / 65536;
constexpr double kTwoTo52 = 4503599627370496.0;

// |value| × 10^6, rounded, for a finite value below kExactLimit in magnitude.
uint64_t scaledMagnitude(double value) {
  const double magnitude = std::fabs(value);
  if (kRoundedProductIsDouble && magnitude < kRoundedProductLimit) {
    const double product = magnitude * 1e6;
    // Added to 2^52, the product is rounded to an integer in the last place of that sum, and
    // the sum's bits above those of 2^52 are that integer. Both differences are exact.
    const double rounded = product + kTwoTo52;
    const double rest = product - (rounded - kTwoTo52);
    if (std::fabs(rest) < 0.5 - kTieMargin) {
      return std::bit_cast<uint64_t>(rounded) - std::bit_cast<uint64_t>(kTwoTo52);
    }
  }
  const uint64_t bits = std::bit_cast<uint64_t>(value);
  const int biased = static_cast<int>((bits >> 52) & 0x7ff);
  const uint64_t fraction = bits & ((uint64_t{1} << 52) - 1);
  const uint64_t mantissa = biased == 0 ? fraction : fraction | (uint64_t{1} << 52);
  const int exponent = (biased == 0 ? 1 : biased) - 1075;  // |value| = mantissa × 2^exponent
  if (exponent >= 0) return (mantissa << exponent) * kMillion;
  return roundedShift(multiply(mantissa, kMillion), -exponent);
}

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

char* putPair(char* out, uint32_t pair) {
  std::memcpy(out, kDigitPairs + 2 * pair, 2);
  return out + 2;
}

// Six digits, leading zeros included, of a value below 10^6.
char* putSixDigits(char* out, uint32_t value) {
  out = putPair(out, value / 10000);
  out = putPair(out, value / 100 % 100);
  return putPair(out, value % 100);
}

// The four digits of every number below 10^4, leading zeros included: the decimals of a
// scene's values are put four at a time from here, which costs less than working them out.
struct FourDigitTable {
  char digits[4 * 10000];
};

constexpr FourDigitTable makeFourDigitTable() {
  FourDigitTable table{};
  for (int n = 0; n < 10000; ++n) {
    table.digits[4 * n] = static_cast<char>('0' + n / 1000);
    table.digits[4 * n + 1] = static_cast<char>('0' + n / 100 % 10);
    table.digits[4 * n + 2] = static_cast<char>('0' + n / 10 % 10);
    table.digits[4 * n + 3] = static_cast<char>('0' + n % 10);
  }
  return table;
}

constexpr FourDigitTable kFourDigits = makeFourDigitTable();

// Below this a value times a million has a whole part of at most four digits, which are put
// without a branch on their count: the digit counts of a scene's values vary at random, and a
// mispredicted branch per number would cost more than the digits. (The four whole digits are
// moved as one word, which needs a little-endian machine.)
constexpr bool kWordsInMemoryOrder = std::endian::native == std::endian::little;
constexpr uint64_t kShortScaledLimit = 10000 * kMillion;

// "W.FFFFFF" for a value times a million below kShortScaledLimit: the whole part without
// leading zeros (one digit at least), the six decimals with theirs. Stores up to eleven
// characters.
char* putShortFixed(char* out, uint64_t scaled) {
  const auto whole = static_cast<uint32_t>(scaled / kMillion);
  const auto fraction = static_cast<uint32_t>(scaled - uint64_t{whole} * kMillion);
  uint32_t wholeDigits;
  std::memcpy(&wholeDigits, kFourDigits.digits + 4 * whole, sizeof wholeDigits);
  const int length = 1 + (whole >= 10) + (whole >= 100) + (whole >= 1000);
  // The leading zeros are the first characters in memory, the low bytes of the word.
  wholeDigits >>= 8 * (4 - length);
  std::memcpy(out, &wholeDigits, sizeof wholeDigits);
  out += length;
  *out = '.';
  std::memcpy(out + 1, kDigitPairs + 2 * (fraction / 10000), 2);
  std::memcpy(out + 3, kFourDigits.digits + 4 * (fraction % 10000), 4);
  return out + 7;
}

}  // namespace

char* formatFixed6(char* out, double value) {
  if (!(value > -kExactLimit && value < kExactLimit)) {
    // The room always suffices for a double, so the result is never an error.
    return std::to_chars(out, out + kMaxFixedLength, value, std::chars_format::fixed, 6).ptr;
  }
  const uint64_t scaled = scaledMagnitude(value);
  // As printf: -0.0 and tiny negatives keep the sign.
  *out = '-';
  out += std::signbit(value) ? 1 : 0;
  if (kWordsInMemoryOrder && scaled < kShortScaledLimit) return putShortFixed(out, scaled);
  out = std::to_chars(out, out + kMaxFixedLength, scaled / kMillion).ptr;
  *out++ = '.';
  return putSixDigits(out, static_cast<uint32_t>(scaled % kMillion));
}

char* formatInt(char* out, int32_t value) {
  return std::to_chars(out, out + kMaxIntLength, value).ptr;
}
