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

// The value of eight digits, each byte of `values` a digit's value 0..9, the first character's
// byte the most significant digit: pairs, then the two fours at once by two multiplications.
inline uint32_t eightDigitsValue(uint64_t values) {
  constexpr uint64_t kPairs = 0x000000ff000000ffu;
  constexpr uint64_t kFirstAndThirdPair = 100 + (uint64_t{1000000} << 32);
  constexpr uint64_t kSecondAndFourthPair = 1 + (uint64_t{10000} << 32);
  values = values * 10 + (values >> 8);
  return static_cast<uint32_t>(
      ((values & kPairs) * kFirstAndThirdPair + ((values >> 16) & kPairs) * kSecondAndFourthPair) >>
      32);
}

// The digit values of eight characters: a digit becomes 0..9.
inline uint64_t digitValues(uint64_t chars) { return chars ^ (kEveryByte * '0'); }

// The top bit of every byte of the eight digit values that is no digit: any other character
// gives a byte of 10 or more, and adding 0x76 sets a byte's top bit from 10 on; bytes with the
// top bit already set are no digit either. (Carries only run from such bytes into later ones,
// which do not count after them.)
inline uint64_t nonDigitMarksOfValues(uint64_t values) {
  return ((values + kEveryByte * 0x76) | values) & (kEveryByte * 0x80);
}

// How many of the eight characters come before the first mark: 8 without any.
inline int charactersBefore(uint64_t marks) { return std::countr_zero(marks) / 8; }

// The value of the first `count` (1 to 8) of the eight digit values, moved to the end of the
// word behind leading zeros.
inline uint32_t leadingDigitsValue(uint64_t values, int count) {
  return eightDigitsValue(values << (64 - 8 * count));
}

// The character after a number: an exponent mark would make it go on.
inline bool endsNumber(char c) { return (c | 0x20) != 'e'; }

inline constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// What a quick decimal read divides its digits by, for a number without and with a minus
// sign: a quotient by the negated power is the negated quotient, rounded alike (-0.0 for no
// digits but zeros), so that the sign is chosen before the division and no step waits after it.
inline constexpr double kSignedPowersOfTen[2][8] = {
    {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7}, {-1e0, -1e1, -1e2, -1e3, -1e4, -1e5, -1e6, -1e7}};

// The sign and whole digits of a number from its first eight characters: their digit values,
// the sign's byte read as a leading zero, and where the digits end, counted from the number's
// start. The sign is taken from the same word as the digits, so that where the number ends is
// known a few steps after where it starts: the next read waits for no more.
struct Lead {
  uint64_t values;
  bool negative;
  bool signed_;   // a sign before the digits
  int digitsEnd;  // 1 to 7; 0 when the eight hold no end of the digits or no sign or digit

  int wholeDigits() const { return digitsEnd - static_cast<int>(signed_); }
  uint32_t wholeValue() const { return leadingDigitsValue(values, digitsEnd); }
};

[[gnu::always_inline]] inline Lead leadAt(const char* at) {
  const uint64_t chars = eightCharacters(at);
  const auto first = static_cast<unsigned char>(chars);
  Lead lead;
  lead.negative = first == '-';
  lead.signed_ = lead.negative || first == '+';
  lead.values = digitValues(chars) & ((uint64_t{lead.signed_} - 1) | ~uint64_t{0xff});
  // The sign's byte is a zero now, a digit: the first mark ends the digits.
  const uint64_t marks = nonDigitMarksOfValues(lead.values);
  // No mark in the first byte: a sign or a digit starts the number.
  lead.digitsEnd = marks == 0 || (marks & 0x80) != 0 ? 0 : charactersBefore(marks);
  return lead;
}

// The character after six fraction digits ends the number for the quick read when it is a
// blank, a control character or no ASCII at all: adding 0x5f to it leaves its top bit clear
// just then. (Anything else, the general read looks at.)
inline constexpr uint8_t kEndsSixDecimalsAddend = 0x5f;
inline constexpr bool endsSixDecimals(unsigned char c) {
  return (static_cast<uint8_t>(c + kEndsSixDecimalsAddend) & 0x80) == 0;
}

// "0.000000" and "1.000000" as eight characters read in memory order.
inline constexpr uint64_t sixDecimalsWord(char first) {
  uint64_t word = 0;
  const char text[8] = {first, '.', '0', '0', '0', '0', '0', '0'};
  for (int i = 7; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(text[i]);
  return word;
}
inline constexpr uint64_t kZeroInSixDecimals = sixDecimalsWord('0');
inline constexpr uint64_t kOneInSixDecimals = sixDecimalsWord('1');

// The two reads below are inlined into the loops over a key's numbers, which keep the position
// in a register: a call per number, its constants set up again and the position stored and
// loaded again each add steps to a read of a few dozen.

// A decimal from its sign or first digit at `start`; false for any other shape, and for a
// number of no whole digits (".5"), which the general read takes.
[[gnu::always_inline]] inline bool readShortDecimal(std::string_view text, size_t start,
                                                    size_t& pos, double& value) {
  if (!kExactDoubleArithmetic || !kEightAtATime || text.size() - start < kQuickRoom) return false;
  const char* at = text.data() + start;
  // The values that most keys hold in a few of their numbers, a scale of 1 and a spline
  // setting of 0, in the writer's layout: one look at their eight characters.
  const uint64_t whole = eightCharacters(at);
  if ((whole == kZeroInSixDecimals || whole == kOneInSixDecimals) &&
      endsSixDecimals(static_cast<unsigned char>(at[8]))) {
    value = whole == kOneInSixDecimals ? 1.0 : 0.0;
    pos = start + 8;
    return true;
  }
  const Lead lead = leadAt(at);
  if (lead.digitsEnd == 0) return false;
  int end = lead.digitsEnd;
  int fractionDigits = 0;
  uint64_t digits = 0;
  if (at[end] == '.') {
    const uint64_t fraction = eightCharacters(at + end + 1);
    const uint64_t fractionValues = digitValues(fraction);
    const uint64_t marks = nonDigitMarksOfValues(fractionValues);
    // The writer's own layout, six fraction digits, has its own road: every count is known.
    // The seventh character is looked at in the word as endsSixDecimals does.
    constexpr uint64_t kSixDigits = 0x0000808080808080u;
    constexpr uint64_t kSeventh = uint64_t{0x80} << 48;
    if (((marks & kSixDigits) |
         ((fraction + (uint64_t{kEndsSixDecimalsAddend} << 48)) & kSeventh)) == 0) {
      // The six digits fill the word behind two places, where the last two whole digits go,
      // and the third last is worth 10^8: most numbers take one conversion and no branch
      // (a count of whole digits that varies at random would mispredict). More whole digits
      // are worth 10^9 and up.
      const int toTop = 64 - 8 * end;
      const uint64_t lastTwoWhole = lead.values << toTop >> 48;
      const uint64_t thirdLastWhole = lead.values << 16 << toTop >> 56;
      digits = eightDigitsValue(fractionValues << 16 | lastTwoWhole) + thirdLastWhole * 100000000;
      if (lead.wholeDigits() > 3) {
        digits += uint64_t{leadingDigitsValue(lead.values, end - 3)} * 1000000000;
      }
      value = static_cast<double>(static_cast<int64_t>(digits)) /
              kSignedPowersOfTen[lead.negative][6];
      pos = start + static_cast<size_t>(end) + 7;
      return true;
    }
    fractionDigits = charactersBefore(marks);
    if (fractionDigits == 8) return false;
    digits = uint64_t{lead.wholeValue()} * kPowersOfTen[fractionDigits];
    if (fractionDigits != 0) digits += leadingDigitsValue(fractionValues, fractionDigits);
    end += 1 + fractionDigits;
  } else {
    digits = lead.wholeValue();
  }
  if (lead.wholeDigits() + fractionDigits == 0 || !endsNumber(at[end])) return false;
  value = static_cast<double>(static_cast<int64_t>(digits)) /
          kSignedPowersOfTen[lead.negative][fractionDigits];
  pos = start + static_cast<size_t>(end);
  return true;
}

// An integer of up to seven characters with its sign from its sign or first digit at `start`;
// false for any other shape.
[[gnu::always_inline]] inline bool readShortInteger(std::string_view text, size_t start,
                                                    size_t& pos, int32_t& value) {
  if (!kEightAtATime || text.size() - start < 8) return false;
  const Lead lead = leadAt(text.data() + start);
  if (lead.digitsEnd == 0 || lead.wholeDigits() == 0) return false;
  const auto magnitude = static_cast<int32_t>(lead.wholeValue());
  value = lead.negative ? -magnitude : magnitude;
  pos = start + static_cast<size_t>(lead.digitsEnd);
  return true;
}

}  // namespace short_numbers
