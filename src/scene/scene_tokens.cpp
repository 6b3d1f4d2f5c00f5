#include "scene/scene_tokens.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cstring>
#include <system_error>

namespace {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipDigits(std::string_view text, size_t pos) {
  while (pos < text.size() && isDigit(text[pos])) ++pos;
  return pos;
}

// from_chars takes a minus sign but no plus sign: the plus is passed over here.
size_t afterPlus(std::string_view text, size_t pos) {
  return pos < text.size() && text[pos] == '+' ? pos + 1 : pos;
}

size_t afterSign(std::string_view text, size_t pos) {
  return pos < text.size() && (text[pos] == '+' || text[pos] == '-') ? pos + 1 : pos;
}

// Most numbers of a scene have few digits and a small exponent. Their value is then the
// product or quotient of two doubles that are exact, m and a power of ten, which one IEEE
// operation rounds correctly. Where the arithmetic runs in a wider format than double (x87),
// that rounding could happen twice, so the general parse is used there.
constexpr bool kExactDoubleArithmetic = FLT_EVAL_METHOD == 0;
constexpr uint64_t kMaxExactMantissa = uint64_t{1} << 53;
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxExactPower = 22;

// The digits of a decimal: what they are worth as an integer while that stays exact.
struct Mantissa {
  uint64_t value = 0;
  bool exact = true;

  void add(char digit) {
    value = value * 10 + static_cast<uint64_t>(digit - '0');
    if (value > kMaxExactMantissa) exact = false;
  }
};

size_t scanDigits(std::string_view text, size_t pos, Mantissa& mantissa) {
  for (; pos < text.size() && isDigit(text[pos]); ++pos) {
    if (mantissa.exact) mantissa.add(text[pos]);
  }
  return pos;
}

// The digits of a scene's numbers come in runs of random length, and a loop over them
// mispredicts its end on nearly every run. Eight characters at a time, the run's length and
// value come from a few integer operations instead. (The arithmetic reads the characters in
// memory order, so it needs a little-endian machine.)
constexpr bool kEightAtATime = std::endian::native == std::endian::little;
constexpr uint64_t kEveryByte = 0x0101010101010101u;

uint64_t eightCharacters(const char* at) {
  uint64_t chars;
  std::memcpy(&chars, at, sizeof chars);
  return chars;
}

// The top bit of every byte of the eight characters that is no digit. A digit becomes its value
// 0..9 and any other character a byte of 10 or more; adding 0x76 sets a byte's top bit from 10
// on, and bytes with the top bit already set are no digit either. (Carries only run from such
// bytes into later ones, which do not count after them.)
uint64_t nonDigitMarks(uint64_t chars) {
  const uint64_t values = chars ^ (kEveryByte * '0');
  return ((values + kEveryByte * 0x76) | values) & (kEveryByte * 0x80);
}

// How many of the eight characters come before the first mark: 8 without any.
int charactersBefore(uint64_t marks) { return std::countr_zero(marks) / 8; }

// The value of the first `count` (0 to 8) characters, all digits.
uint64_t digitsValue(uint64_t chars, int count) {
  if (count == 0) return 0;
  // The run moved to the end of the word, behind leading zeros, then read as eight digits.
  uint64_t digits = (chars ^ (kEveryByte * '0')) << (64 - 8 * count);
  digits = (digits * 10 + (digits >> 8)) & 0x00ff00ff00ff00ffu;
  digits = (digits * 100 + (digits >> 16)) & 0x0000ffff0000ffffu;
  return (digits * 10000 + (digits >> 32)) & 0xffffffffu;
}

// The magnitude with the sign of the text at `start`. Signs vary at random in a scene, so the
// sign bit is set without a branch.
double withSign(std::string_view text, size_t start, double magnitude) {
  const uint64_t negative = text[start] == '-' ? 1 : 0;
  return std::bit_cast<double>(std::bit_cast<uint64_t>(magnitude) | negative << 63);
}

constexpr uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// The character after a number: an exponent mark would make it go on.
bool endsNumber(char c) { return (c | 0x20) != 'e'; }

// A decimal of up to seven whole and up to seven fraction digits and no exponent, from its
// sign or first digit at `start` on, with sixteen characters at hand from there: the numbers of
// a scene in every common layout ("12", "-0.5", "3.250000"). The sign is taken from the same
// eight characters as the whole digits, so that where the number ends is known a few steps
// after where it starts: the next read waits for no more. False for any other text, which the
// general read takes; it also decides what is no number.
bool readShortDecimal(std::string_view text, size_t start, size_t& pos, double& value) {
  if (!kEightAtATime || text.size() - start < 16) return false;
  const char* at = text.data() + start;
  const uint64_t first = eightCharacters(at);
  const auto lead = static_cast<unsigned char>(first);
  const int signLength = lead == '-' || lead == '+' ? 1 : 0;
  // Without the sign's own mark, the first mark ends the whole digits.
  const int wholeEnd = charactersBefore(nonDigitMarks(first) & ~(uint64_t(signLength) << 7));
  if (wholeEnd == 8) return false;
  const int wholeDigits = wholeEnd - signLength;
  uint64_t digits = digitsValue(first >> (8 * signLength), wholeDigits);
  int fractionDigits = 0;
  int end = wholeEnd;
  if (at[wholeEnd] == '.') {
    const uint64_t fraction = eightCharacters(at + wholeEnd + 1);
    const uint64_t marks = nonDigitMarks(fraction);
    // The writer's own layout, six fraction digits, has its own road: every count is known.
    constexpr uint64_t kSixDigitsAndEnd = 0x0080808080808080u;
    constexpr uint64_t kEndAfterSix = 0x0080000000000000u;
    if ((marks & kSixDigitsAndEnd) == kEndAfterSix && endsNumber(static_cast<char>(fraction >> 48))) {
      digits = digits * 1000000 + digitsValue(fraction, 6);
      value = withSign(text, start, static_cast<double>(static_cast<int64_t>(digits)) / 1e6);
      pos = start + static_cast<size_t>(wholeEnd) + 7;
      return true;
    }
    fractionDigits = charactersBefore(marks);
    if (fractionDigits == 8) return false;
    digits = digits * kPowersOfTen[fractionDigits] + digitsValue(fraction, fractionDigits);
    end += 1 + fractionDigits;
  }
  if (wholeDigits + fractionDigits == 0 || !endsNumber(at[end])) return false;
  value = withSign(text, start,
                   static_cast<double>(static_cast<int64_t>(digits)) /
                       kExactPowersOfTen[fractionDigits]);
  pos = start + static_cast<size_t>(end);
  return true;
}

// Any decimal, from the sign at `start` and the digits at `mantissaStart` on. Kept out of line,
// so that the short road does not pay for the registers that this one needs.
[[gnu::noinline]] bool readAnyDecimal(std::string_view text, size_t start, size_t mantissaStart,
                                      size_t& pos, double& value);

}  // namespace

size_t skipSceneSpace(std::string_view text, size_t pos) {
  while (pos < text.size() && isSceneSpace(text[pos])) ++pos;
  return pos;
}

bool readSceneInteger(std::string_view text, size_t& pos, int32_t& value) {
  const size_t start = skipSceneSpace(text, pos);
  const size_t digits = afterSign(text, start);
  const size_t end = skipDigits(text, digits);
  if (end == digits) return false;
  // Nine digits always fit: the common frame numbers need no general parse.
  if (end - digits <= 9) {
    int32_t magnitude = 0;
    for (size_t i = digits; i < end; ++i) magnitude = magnitude * 10 + (text[i] - '0');
    value = text[start] == '-' ? -magnitude : magnitude;
    pos = end;
    return true;
  }
  const size_t from = afterPlus(text, start);
  int32_t parsed = 0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + end) return false;
  value = parsed;
  pos = end;
  return true;
}

bool readSceneDecimal(std::string_view text, size_t& pos, double& value) {
  const size_t start = skipSceneSpace(text, pos);
  if (kExactDoubleArithmetic && readShortDecimal(text, start, pos, value)) return true;
  return readAnyDecimal(text, start, afterSign(text, start), pos, value);
}

namespace {

bool readAnyDecimal(std::string_view text, size_t start, size_t mantissaStart, size_t& pos,
                    double& value) {
  Mantissa mantissa;
  const size_t wholeEnd = scanDigits(text, mantissaStart, mantissa);
  size_t end = wholeEnd;
  bool anyDigit = wholeEnd > mantissaStart;
  int fractionDigits = 0;
  if (end < text.size() && text[end] == '.') {
    const size_t fractionEnd = scanDigits(text, end + 1, mantissa);
    fractionDigits = static_cast<int>(std::min<size_t>(fractionEnd - end - 1, 1000));
    anyDigit = anyDigit || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!anyDigit) return false;
  int exponent = 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    const size_t exponentDigits = afterSign(text, end + 1);
    const size_t exponentEnd = skipDigits(text, exponentDigits);
    if (exponentEnd == exponentDigits) return false;  // "1e" is no number, nor is "1e+"
    if (exponentEnd - exponentDigits > 3) {
      mantissa.exact = false;
    } else {
      int32_t parsed = 0;
      std::from_chars(text.data() + exponentDigits, text.data() + exponentEnd, parsed);
      exponent = text[end + 1] == '-' ? -parsed : parsed;
    }
    end = exponentEnd;
  }
  const int power = exponent - fractionDigits;
  if (kExactDoubleArithmetic && mantissa.exact && power >= -kMaxExactPower &&
      power <= kMaxExactPower) {
    const double digits = static_cast<double>(mantissa.value);
    const double magnitude = power < 0 ? digits / kExactPowersOfTen[-power]
                                       : digits * kExactPowersOfTen[power];
    value = withSign(text, start, magnitude);
    pos = end;
    return true;
  }
  const size_t from = afterPlus(text, start);
  double parsed = 0.0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, parsed,
                                      std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + end) return false;
  value = parsed;
  pos = end;
  return true;
}

}  // namespace

bool readSceneWord(std::string_view text, size_t& pos, std::string_view& word) {
  const size_t start = skipSceneSpace(text, pos);
  size_t end = start;
  while (end < text.size() && !isSceneSpace(text[end])) ++end;
  if (end == start) return false;
  word = text.substr(start, end - start);
  pos = end;
  return true;
}
