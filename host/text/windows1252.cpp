/*
 * Converts between Windows-1252 bytes and UTF-8, one character at a time, with the Unicode code
 * point as the step between. Only 0x80 to 0x9F need the table; the other bytes equal their code
 * points. Decoding UTF-8 is strict, and whatever cannot be turned into a byte comes out as a
 * question mark, so that direction can lose text while the other cannot.
 */
#include "text/windows1252.h"

#include <array>

namespace host {
namespace {

// 0x80 to 0x9F; 0 where the code page assigns nothing.
constexpr std::array<char16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The code point of the UTF-8 sequence at text[i], advancing i; nothing for a broken sequence
// (overlong forms and surrogates included), with i past its first byte.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& i) {
  const auto at = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = at(i++);
  if (lead < 0x80) return lead;
  std::size_t length = 0;
  char32_t value = 0;
  // Allowed range of the second byte. Some lead bytes narrow it below: E0 and F0 to shut out
  // overlong forms, ED to shut out surrogates, F4 to stay within U+10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xbf;
  // C0 and C1 are left out because they could only start overlong forms of ASCII.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    value = lead & 0x1f;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    value = lead & 0x0f;
    if (lead == 0xe0) low = 0xa0;
    if (lead == 0xed) high = 0x9f;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xf0) low = 0x90;
    if (lead == 0xf4) high = 0x8f;
  } else {
    return std::nullopt;
  }
  const std::size_t start = i - 1;
  if (start + length > text.size() || at(i) < low || at(i) > high) return std::nullopt;
  for (std::size_t k = 1; k < length; ++k) {
    if ((at(start + k) & 0xc0) != 0x80) return std::nullopt;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (at(start + k) & 0x3f);
  }
  i = start + length;
  return value;
}

}  // namespace

char32_t windows1252Character(unsigned char byte) {
  if (byte < 0x80 || byte >= 0xa0) return byte;
  const char16_t mapped = kHighControls[byte - 0x80];
  return mapped != 0 ? mapped : byte;
}

std::optional<unsigned char> windows1252Byte(char32_t character) {
  if (character < 0x80 || (character >= 0xa0 && character <= 0xff)) {
    return static_cast<unsigned char>(character);
  }
  for (std::size_t i = 0; i < kHighControls.size(); ++i) {
    // An unassigned entry stands for its own number, mirroring windows1252Character. U+0081 thus
    // gives 0x81, while U+0080 finds no match, since byte 0x80 is taken by U+20AC.
    const char32_t mapped = kHighControls[i] != 0 ? kHighControls[i] : char32_t(0x80 + i);
    if (mapped == character) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// The lead byte carries the top bits and each later byte six more: U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

std::string utf8FromWindows1252(std::string_view bytes) {
  std::string out;
  // A lower bound only: bytes from 0x80 up grow to two or three.
  out.reserve(bytes.size());
  for (const char byte : bytes)
    appendUtf8(out, windows1252Character(static_cast<unsigned char>(byte)));
  return out;
}

std::string windows1252FromUtf8(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const std::optional<char32_t> character = nextCodePoint(utf8, i);
    const std::optional<unsigned char> byte =
        character ? windows1252Byte(*character) : std::nullopt;
    out += byte ? static_cast<char>(*byte) : '?';
  }
  return out;
}

}  // namespace host
