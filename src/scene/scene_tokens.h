// The number and word reads of the scene reader, over text in memory. Each read starts at a
// position, passes over the white space before its token and gives back where the token ends.
// Numbers are read the way the C library's formatted reads read them in the "C" locale, but
// without their locale or their undefined behaviour: a number that does not fit is unreadable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/short_numbers.h"

// Space, tab, line feed, vertical tab, form feed and carriage return.
constexpr bool isSceneSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Whether `pos` holds a single space and the next token starts after it. Most tokens of a
// scene stand so, and one look at the two characters passes the space.
constexpr bool oneSpaceBeforeToken(std::string_view text, size_t pos) {
  return text.size() - pos >= 2 && text[pos] == ' ' &&
         static_cast<unsigned char>(text[pos + 1]) > ' ';
}

// The first position at or after `pos` that is not white space (the size of `text` if none).
[[gnu::always_inline]] inline size_t skipSceneSpace(std::string_view text, size_t pos) {
  if (oneSpaceBeforeToken(text, pos)) return pos + 1;
  while (pos < text.size() && isSceneSpace(text[pos])) ++pos;
  return pos;
}

// The general reads behind the ones below, from the first non-blank place `start` on: where
// the number ends, 0 when there is none (`value` is then unchanged). The end is given back
// rather than stored through a reference, so that a loop over many numbers keeps its position
// in a register: its address never leaves the loop.
size_t anyIntegerEnd(std::string_view text, size_t start, int32_t& value);
size_t anyDecimalEnd(std::string_view text, size_t start, double& value);

// The number whose first character is at `start`, by the quick road where it has one: where it
// ends, 0 when there is none.
[[gnu::always_inline]] inline size_t integerEndAt(std::string_view text, size_t start,
                                                  int32_t& value) {
  size_t end = 0;
  return short_numbers::readShortInteger(text, start, end, value)
             ? end
             : anyIntegerEnd(text, start, value);
}

[[gnu::always_inline]] inline size_t decimalEndAt(std::string_view text, size_t start,
                                                  double& value) {
  size_t end = 0;
  return short_numbers::readShortDecimal(text, start, end, value)
             ? end
             : anyDecimalEnd(text, start, value);
}

// The position moved behind the number that `end` ends, when there is one.
inline bool movedBehind(size_t end, size_t& pos) {
  if (end == 0) return false;
  pos = end;
  return true;
}

// An optional sign and decimal digits, as a signed 32-bit integer. False when there is no such
// number at the first non-blank place or it lies outside the range; `value` is then unchanged.
[[gnu::always_inline]] inline bool readSceneInteger(std::string_view text, size_t& pos,
                                                    int32_t& value) {
  return movedBehind(integerEndAt(text, skipSceneSpace(text, pos), value), pos);
}

// An optional sign, digits with an optional point and fraction (one digit at least), and an
// optional exponent. False when there is none at the first non-blank place, when an exponent
// mark has no digits, or when the value lies outside the range of a double.
[[gnu::always_inline]] inline bool readSceneDecimal(std::string_view text, size_t& pos,
                                                    double& value) {
  return movedBehind(decimalEndAt(text, skipSceneSpace(text, pos), value), pos);
}

// A run of characters other than white space. False when only white space is left.
bool readSceneWord(std::string_view text, size_t& pos, std::string_view& word);
