// Numbers as the scene file holds them: integers in decimal, decimals in fixed notation with
// six digits after the point (the digits that printf's "%f" gives, independent of the locale)
// where those keep the value, else in the shortest text that keeps it.
#pragma once

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Room that one formatted number may take: the largest double has 309 integer digits, plus a
// sign, the point and six decimals.
inline constexpr size_t kMaxFixedLength = 320;
inline constexpr size_t kMaxIntLength = 12;

namespace fixed6 {

// The digits of a scene's values are put from tables in whole words, which costs less than
// working them out: the three digits of every number below 1000, leading zeros included (and
// a fourth character that the next digits overwrite), and the digits of every whole part below
// 10^4 without leading zeros, followed by the point, in the low bytes of a word whose top byte
// is their count (which is only read on a little-endian machine, where low bytes come first).
struct WholePartTable {
  uint64_t heads[10000];
};
struct ThreeDigitTable {
  char digits[1000][4];
};
extern const WholePartTable kWholeParts;
extern const ThreeDigitTable kThreeDigits;

// Six digits, leading zeros included, of a value below 10^6; stores seven characters.
inline char* putSixDigits(char* out, uint32_t value) {
  const uint32_t high = value / 1000;
  std::memcpy(out, kThreeDigits.digits[high], 4);
  std::memcpy(out + 3, kThreeDigits.digits[value - high * 1000], 4);
  return out + 6;
}

// The value at `out` with six decimals, as printf's "%f" gives them, by the road that is exact
// for every double.
char* formatExactly(char* out, double value);

// Below this magnitude a value's whole part has at most four digits, which are put without a
// branch on their count: the digit counts of a scene's values vary at random, and a
// mispredicted branch per number would cost more than the digits.
inline constexpr bool kWordsInMemoryOrder = std::endian::native == std::endian::little;
inline constexpr double kShortWholeLimit = 1e4;
inline constexpr uint32_t kScale = 1000000;

// The fraction of a value, which the subtraction of its whole part gives exactly, times 10^6 as
// one double operation gives it (below 2^20, so at most 2^-33 from the exact product), rounded
// to an integer: the six decimals, unless the product lies near a half, where the value lies
// far from its six decimals and the check below sends it to the exact road. Where the
// arithmetic runs in a wider format than double (x87), the exact road is always taken.
inline constexpr bool kRoundedProductIsDouble = FLT_EVAL_METHOD == 0;
inline constexpr double kTwoTo52 = 4503599627370496.0;

// The reader makes a six-decimal text into its digits D, an exact integer, over 10^6, rounded
// once: the double nearest to D / 10^6. That is the value m when m × 10^6 − D lies within
// 10^6 × half the gap from m to its neighbours, the smaller gap (below a power of two) taken
// on both sides here. The difference is worked out without a division, which would hold up
// the writer's loop: the fraction split into its high 26 and low 27 bits, each times 10^6 is
// exact, the high product less the decimals is exact (below 1, in steps of the high part's
// last bit), and only the sum with the low product is rounded. Rounding keeps the order, so a
// sum below the bound (a power of two times 10^6, exact) says that the exact difference is
// below it too: a value taken here reads back. One on the bound takes the exact road, which
// reads its text back.
inline constexpr uint64_t kLow27Bits = (uint64_t{1} << 27) - 1;
inline constexpr uint64_t kExponentBits = uint64_t{0x7ff} << 52;
inline constexpr double kMillionTimesTwoToMinus53 = 1e6 / 9007199254740992.0;

inline bool sixDecimalsReadBack(double magnitude, double fraction, double decimals) {
  const double high = std::bit_cast<double>(std::bit_cast<uint64_t>(fraction) & ~kLow27Bits);
  const double low = fraction - high;
  const double difference = (high * 1e6 - decimals) + low * 1e6;
  // The power of two at or below the next smaller double, of which 2^-53 is half the smaller
  // gap (infinity for 0, whose decimals are exact).
  const double lowerPowerOfTwo =
      std::bit_cast<double>((std::bit_cast<uint64_t>(magnitude) - 1) & kExponentBits);
  return std::fabs(difference) < lowerPowerOfTwo * kMillionTimesTwoToMinus53;
}

inline constexpr uint64_t kZeroBits = std::bit_cast<uint64_t>(0.0);
inline constexpr uint64_t kOneBits = std::bit_cast<uint64_t>(1.0);

// "W.FFFFFF" for a whole part below 10^4 and six decimals below 10^6: the whole part without
// leading zeros (one digit at least), the decimals with theirs. Stores up to twelve characters.
inline char* putShortFixed(char* out, uint32_t whole, uint32_t decimals) {
  const uint64_t head = kWholeParts.heads[whole];
  std::memcpy(out, &head, sizeof head);
  out += head >> 56;
  return putSixDigits(out, decimals);
}

// The text of a value that does not take the short road below: its six decimals when they read
// back as the value, else the shortest text that does.
char* formatValueOtherwise(char* out, double value);

}  // namespace fixed6

// Writes a key's value (a channel value, tension, continuity or bias) at `out`, which has room
// for kMaxFixedLength characters, and returns the end. The value is written with six decimals,
// as the scene's own values nearly all are, when those read back as the same double: a file
// saved unedited then holds the numbers that it held. Any other value (one under 5e-7, one
// with a seventh significant digit, one that another program wrote in exponent form) gets the
// shortest text that reads back as it: six decimals would change it.
// The values of a scene nearly all take the short road here, inline in the writer's loop over
// a key's numbers, which makes no call per number; the rest take the exact road. The short road
// rounds the fraction alone rather than the value times 10^6: that needs no division of the
// product into whole part and decimals, and a tenth less time per number.
inline char* formatValue(char* out, double value) {
  using namespace fixed6;
  // A scale of 1 and spline settings of 0, which most keys hold in some of their numbers, are
  // put whole. (-0.0 has other bits and keeps its sign on the roads below.)
  const auto bits = std::bit_cast<uint64_t>(value);
  if (bits == kZeroBits || bits == kOneBits) {
    std::memcpy(out, bits == kOneBits ? "1.000000" : "0.000000", 8);
    return out + 8;
  }
  const double magnitude = std::fabs(value);
  if (kRoundedProductIsDouble && kWordsInMemoryOrder && magnitude < kShortWholeLimit) {
    const auto whole = static_cast<int32_t>(magnitude);
    const double fraction = magnitude - static_cast<double>(whole);
    const double product = fraction * 1e6;
    // Added to 2^52, the product is rounded to an integer in the last place of that sum, and
    // the sum's bits above those of 2^52 are that integer. The differences are exact.
    const double rounded = product + kTwoTo52;
    const double decimalsValue = rounded - kTwoTo52;
    const auto decimals = static_cast<uint32_t>(std::bit_cast<uint64_t>(rounded) -
                                                std::bit_cast<uint64_t>(kTwoTo52));
    // A fraction that rounds up to 1 carries into the whole part: the exact road puts that.
    if (decimals < kScale && sixDecimalsReadBack(magnitude, fraction, decimalsValue)) {
      // As printf: -0.0 keeps the sign.
      *out = '-';
      out += std::signbit(value) ? 1 : 0;
      return putShortFixed(out, static_cast<uint32_t>(whole), decimals);
    }
  }
  return formatValueOtherwise(out, value);
}

// The road for integers of any size.
char* formatAnyInt(char* out, int32_t value);

// Writes `value` at `out`, which has room for kMaxIntLength characters, and returns the end.
// A key's frame and linear flag are short: their digits come from the whole-part table, inline
// in the writer's loop (the point after them is overwritten by what follows).
inline char* formatInt(char* out, int32_t value) {
  using namespace fixed6;
  if (kWordsInMemoryOrder && value > -10000 && value < 10000) {
    *out = '-';
    out += value < 0 ? 1 : 0;
    const uint64_t head = kWholeParts.heads[value < 0 ? -value : value];
    std::memcpy(out, &head, sizeof head);
    return out + (head >> 56) - 1;
  }
  return formatAnyInt(out, value);
}
