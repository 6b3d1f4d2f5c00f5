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

// The general reads behind the two below, from the first non-blank place `start` on.
bool readAnyInteger(std::string_view text, size_t start, size_t& pos, int32_t& value);
bool readAnyDecimal(std::string_view text, size_t start, size_t& pos, double& value);

// An optional sign and decimal digits, as a signed 32-bit integer. False when there is no such
// number at the first non-blank place or it lies outside the range; `value` is then unchanged.
[[gnu::always_inline]] inline bool readSceneInteger(std::string_view text, size_t& pos,
                                                    int32_t& value) {
  const size_t start = skipSceneSpace(text, pos);
  return short_numbers::readShortInteger(text, start, pos, value) ||
         readAnyInteger(text, start, pos, value);
}

// An optional sign, digits with an optional point and fraction (one digit at least), and an
// optional exponent. False when there is none at the first non-blank place, when an exponent
// mark has no digits, or when the value lies outside the range of a double.
[[gnu::always_inline]] inline bool readSceneDecimal(std::string_view text, size_t& pos,
                                                    double& value) {
  const size_t start = skipSceneSpace(text, pos);
  return short_numbers::readShortDecimal(text, start, pos, value) ||
         readAnyDecimal(text, start, pos, value);
}

// A run of characters other than white space. False when only white space is left.
bool readSceneWord(std::string_view text, size_t& pos, std::string_view& word);
