/*
 * Reads integers, decimals and words from text in memory, for the numbers that the inline quick
 * reads turn down. Each number read first walks the characters to find where the number ends. It
 * then works out short values itself and leaves the rest to std::from_chars, which has to stop at
 * exactly that end. Nothing is kept between calls.
 */
#include "scene/scene_tokens.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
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

using short_numbers::kExactDoubleArithmetic;
using short_numbers::kExactPowersOfTen;
using short_numbers::withSign;

// Every integer up to 2^53 is exact in a double, and 10^22 is the largest power of ten that is.
constexpr uint64_t kMaxExactMantissa = uint64_t{1} << 53;
constexpr int kMaxExactPower = 22;

// The digits of a decimal: what they are worth as an integer while that stays exact.
struct Mantissa {
  uint64_t value = 0;
  bool exact = true;

  void add(char digit) {
    value = value * 10 + static_cast<uint64_t>(digit - '0');
    // Stopping here also keeps the next product within 64 bits. scanDigits still passes over the
    // remaining digits, since the end is needed either way.
    if (value > kMaxExactMantissa) exact = false;
  }
};

size_t scanDigits(std::string_view text, size_t pos, Mantissa& mantissa) {
  for (; pos < text.size() && isDigit(text[pos]); ++pos) {
    if (mantissa.exact) mantissa.add(text[pos]);
  }
  return pos;
}

}  // namespace

// 0 is free to mean "no number": a number has at least one digit, so its end lies beyond 0.
size_t anyIntegerEnd(std::string_view text, size_t start, int32_t& value) {
  const size_t digits = afterSign(text, start);
  const size_t end = skipDigits(text, digits);
  if (end == digits) return 0;
  // Nine digits always fit, near the end of the text too.
  if (end - digits <= 9) {
    int32_t magnitude = 0;
    for (size_t i = digits; i < end; ++i) magnitude = magnitude * 10 + (text[i] - '0');
    value = text[start] == '-' ? -magnitude : magnitude;
    return end;
  }
  const size_t from = afterPlus(text, start);
  int32_t parsed = 0;
  // Ten digits or more may not fit: "2147483648" is out of range and gives 0, while "0000000012"
  // still reads as 12.
  const auto result = std::from_chars(text.data() + from, text.data() + end, parsed);
  if (result.ec != std::errc() || result.ptr != text.data() + end) return 0;
  value = parsed;
  return end;
}

size_t anyDecimalEnd(std::string_view text, size_t start, double& value) {
  const size_t mantissaStart = afterSign(text, start);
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
  if (!anyDigit) return 0;
  int exponent = 0;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    const size_t exponentDigits = afterSign(text, end + 1);
    const size_t exponentEnd = skipDigits(text, exponentDigits);
    if (exponentEnd == exponentDigits) return 0;  // "1e" is no number, nor is "1e+"
    // A longer exponent, as in "1e0005", goes to from_chars: clearing the flag closes the exact
    // road below.
    if (exponentEnd - exponentDigits > 3) {
      mantissa.exact = false;
    } else {
      int32_t parsed = 0;
      std::from_chars(text.data() + exponentDigits, text.data() + exponentEnd, parsed);
      exponent = text[end + 1] == '-' ? -parsed : parsed;
    }
    end = exponentEnd;
  }
  // "12.5e3" has the digits 125 and one fraction digit, so the power is 3 - 1 = 2 and the value
  // 125 * 100 = 12500.
  const int power = exponent - fractionDigits;
  if (kExactDoubleArithmetic && mantissa.exact && power >= -kMaxExactPower &&
      power <= kMaxExactPower) {
    const double digits = static_cast<double>(mantissa.value);
    // A negative power divides, because 10^-n itself is not exact in a double and would add a
    // second rounding.
    const double magnitude = power < 0 ? digits / kExactPowersOfTen[-power]
                                       : digits * kExactPowersOfTen[power];
    // Setting the sign bit last makes "-0" come out as -0.0.
    value = withSign(text[start] == '-', magnitude);
    return end;
  }
  const size_t from = afterPlus(text, start);
  double parsed = 0.0;
  const auto result = std::from_chars(text.data() + from, text.data() + end, parsed,
                                      std::chars_format::general);
  if (result.ec != std::errc() || result.ptr != text.data() + end) return 0;
  value = parsed;
  return end;
}

// The word is a view into `text` and lives no longer than its characters. On false, both `pos` and
// `word` stay as they were.
bool readSceneWord(std::string_view text, size_t& pos, std::string_view& word) {
  const size_t start = skipSceneSpace(text, pos);
  size_t end = start;
  while (end < text.size() && !isSceneSpace(text[end])) ++end;
  if (end == start) return false;
  word = text.substr(start, end - start);
  pos = end;
  return true;
}
