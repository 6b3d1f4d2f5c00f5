// The quick roads of the number reads, for the shapes that scene files hold: integers of up to
// eight digits and decimals of up to seven whole and seven fraction digits without an exponent
// ("12", "-0.5", "3.250000"). They are inline, so that a loop over a key's numbers keeps their
// constants at hand and makes no call per number; anything else is left to the general reads of
// scene_tokens.cpp, which also decide what is no number.
#pragma once

#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace short_numbers {

// Most numbers of a scene have few digits and a small exponent. Their value is then the
// product or quotient of two doubles that are exact, m and a power of ten, which one IEEE
// operation rounds correctly. Where the arithmetic runs in a wider format than double (x87),
// that rounding could happen twice, so the general parse is used there.
inline constexpr bool kExactDoubleArithmetic = FLT_EVAL_METHOD == 0;
inline constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// The magnitude, negated when `negative`. Signs vary at random in a scene, so the sign bit is
// set without a branch.
inline double withSign(bool negative, double magnitude) {
  return std::bit_cast<double>(std::bit_cast<uint64_t>(magnitude) | uint64_t{negative} << 63);
}

// The digits of a scene's numbers come in runs of random length, and a loop over them
// mispredicts its end on nearly every run. Eight characters at a time, the run's length and
// value come from a few integer operations instead. (The arithmetic reads the characters in
// memory order, so it needs a little-endian machine.)
inline constexpr bool kEightAtATime = std::endian::native == std::endian::little;
inline constexpr uint64_t kEveryByte = 0x0101010101010101u;
// Characters at hand from a number's start for a quick read: sign, seven digits, point, seven
// digits and the character after them.
inline constexpr size_t kQuickRoom = 17;

inline uint64_t eightCharacters(const char* at) {
  uint64_t chars;
  std::memcpy(&chars, at, sizeof chars);
  return chars;
}

// The top bit of every byte of the eight characters that is no digit. A digit becomes its value
// 0..9 and any other character a byte of 10 or more; adding 0x76 sets a byte's top bit from 10
// on, and bytes with the top bit already set are no digit either. (Carries only run from such
// bytes into later ones, which do not count after them.)
inline uint64_t nonDigitMarks(uint64_t chars) {
  const uint64_t values = chars ^ (kEveryByte * '0');
  return ((values + kEveryByte * 0x76) | values) & (kEveryByte * 0x80);
}

// How many of the eight characters come before the first mark: 8 without any.
inline int charactersBefore(uint64_t marks) { return std::countr_zero(marks) / 8; }

// The value of the first `count` (0 to 8) characters, all digits.
inline uint64_t digitsValue(uint64_t chars, int count) {
  if (count == 0) return 0;
  // The run moved to the end of the word, behind leading zeros, then read as eight digits.
  uint64_t digits = (chars ^ (kEveryByte * '0')) << (64 - 8 * count);
  digits = (digits * 10 + (digits >> 8)) & 0x00ff00ff00ff00ffu;
  digits = (digits * 100 + (digits >> 16)) & 0x0000ffff0000ffffu;
  return (digits * 10000 + (digits >> 32)) & 0xffffffffu;
}

// The eight characters from the sign or first digit at `start`, and where their whole digits
// end. The sign is taken from the same word as the digits, so that where the number ends is
// known a few steps after where it starts: the next read waits for no more.
struct Lead {
  uint64_t chars;
  bool negative;
  int signLength;  // 0 or 1
  int digitsEnd;   // from `start`: 8 when the first word holds nothing but the sign and digits
};

inline Lead leadAt(const char* at) {
  Lead lead;
  lead.chars = eightCharacters(at);
  const auto first = static_cast<unsigned char>(lead.chars);
  lead.negative = first == '-';
  lead.signLength = lead.negative || first == '+' ? 1 : 0;
  // Without the sign's own mark, the first mark ends the digits.
  lead.digitsEnd =
      charactersBefore(nonDigitMarks(lead.chars) & ~(uint64_t(lead.signLength) << 7));
  return lead;
}

// The character after a number: an exponent mark would make it go on.
inline bool endsNumber(char c) { return (c | 0x20) != 'e'; }

inline constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The two reads below are inlined into the loops over a key's numbers, which keep the position
// in a register: a call per number, its constants set up again and the position stored and
// loaded again each add steps to a read of a few dozen.

// A decimal from its sign or first digit at `start`; false for any other shape.
[[gnu::always_inline]] inline bool readShortDecimal(std::string_view text, size_t start,
                                                    size_t& pos, double& value) {
  if (!kExactDoubleArithmetic || !kEightAtATime || text.size() - start < kQuickRoom) return false;
  const char* at = text.data() + start;
  const Lead lead = leadAt(at);
  if (lead.digitsEnd == 8) return false;
  const int wholeDigits = lead.digitsEnd - lead.signLength;
  uint64_t digits = digitsValue(lead.chars >> (8 * lead.signLength), wholeDigits);
  int fractionDigits = 0;
  int end = lead.digitsEnd;
  if (at[end] == '.') {
    const uint64_t fraction = eightCharacters(at + end + 1);
    const uint64_t marks = nonDigitMarks(fraction);
    // The writer's own layout, six fraction digits, has its own road: every count is known.
    constexpr uint64_t kSixDigitsAndEnd = 0x0080808080808080u;
    constexpr uint64_t kEndAfterSix = 0x0080000000000000u;
    if ((marks & kSixDigitsAndEnd) == kEndAfterSix &&
        endsNumber(static_cast<char>(fraction >> 48))) {
      digits = digits * 1000000 + digitsValue(fraction, 6);
      value = withSign(lead.negative, static_cast<double>(static_cast<int64_t>(digits)) / 1e6);
      pos = start + static_cast<size_t>(end) + 7;
      return true;
    }
    fractionDigits = charactersBefore(marks);
    if (fractionDigits == 8) return false;
    digits = digits * kPowersOfTen[fractionDigits] + digitsValue(fraction, fractionDigits);
    end += 1 + fractionDigits;
  }
  if (wholeDigits + fractionDigits == 0 || !endsNumber(at[end])) return false;
  value = withSign(lead.negative, static_cast<double>(static_cast<int64_t>(digits)) /
                                      kExactPowersOfTen[fractionDigits]);
  pos = start + static_cast<size_t>(end);
  return true;
}

// An integer of one to seven digits (eight with no sign) from its sign or first digit at
// `start`; false for any other shape.
[[gnu::always_inline]] inline bool readShortInteger(std::string_view text, size_t start,
                                                    size_t& pos, int32_t& value) {
  if (!kEightAtATime || text.size() - start < 8) return false;
  const Lead lead = leadAt(text.data() + start);
  const int digits = lead.digitsEnd - lead.signLength;
  if (lead.digitsEnd == 8 || digits == 0) return false;
  const auto magnitude = static_cast<int32_t>(digitsValue(lead.chars >> (8 * lead.signLength), digits));
  value = lead.negative ? -magnitude : magnitude;
  pos = start + static_cast<size_t>(lead.digitsEnd);
  return true;
}

}  // namespace short_numbers
