#include "scene/scene_tokens.h"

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
  const size_t mantissa = afterSign(text, start);
  const size_t wholeEnd = skipDigits(text, mantissa);
  size_t end = wholeEnd;
  bool anyDigit = wholeEnd > mantissa;
  if (end < text.size() && text[end] == '.') {
    const size_t fractionEnd = skipDigits(text, end + 1);
    anyDigit = anyDigit || fractionEnd > end + 1;
    end = fractionEnd;
  }
  if (!anyDigit) return false;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    const size_t exponentDigits = afterSign(text, end + 1);
    const size_t exponentEnd = skipDigits(text, exponentDigits);
    if (exponentEnd == exponentDigits) return false;  // "1e" is no number, nor is "1e+"
    end = exponentEnd;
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

bool readSceneWord(std::string_view text, size_t& pos, std::string_view& word) {
  const size_t start = skipSceneSpace(text, pos);
  size_t end = start;
  while (end < text.size() && !isSceneSpace(text[end])) ++end;
  if (end == start) return false;
  word = text.substr(start, end - start);
  pos = end;
  return true;
}
