/*
 * Reads typed words as numbers and writes values as text, through charconv so that the locale
 * plays no part. Both readers strip one leading sign, because from_chars takes no plus, then parse
 * the rest and put the sign back. A word that doesn't parse to its end gives no value.
 */
#include "panels/value_text.h"

#include <array>
#include <charconv>
#include <system_error>

#include "panels/control_metrics.h"
#include "transcript/transcript.h"

namespace host {
namespace {

bool startsWithHexPrefix(std::string_view word) {
  return word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
}

bool isSign(char c) { return c == '+' || c == '-'; }

// from_chars stops at the first character it can't use, so `stop` is compared with the end: "12a"
// yields 12 but is refused. Overflow arrives through `error`.
template <typename Number, typename... Format>
std::optional<Number> wholeWord(std::string_view digits, Format... format) {
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, format...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<int32_t> integerWord(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const bool negative = word[0] == '-';
  if (isSign(word[0])) word.remove_prefix(1);
  if (word.empty() || isSign(word[0])) return std::nullopt;
  // Read unsigned and apply the sign afterwards, so that -2147483648 fits.
  const auto magnitude = wholeWord<uint32_t>(word);
  if (!magnitude) return std::nullopt;
  const long long value = negative ? -static_cast<long long>(*magnitude) : *magnitude;
  // The unsigned read lets 2147483648 through, so the signed limits are checked here: it passes
  // only with a minus.
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> floatWord(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const bool negative = word[0] == '-';
  if (isSign(word[0])) word.remove_prefix(1);
  // from_chars accepts a minus of its own for a double, so without the sign test "--5" would come
  // out as 5.
  if (word.empty() || isSign(word[0])) return std::nullopt;
  // The hex format of from_chars doesn't take the 0x prefix, so it is cut off first: "0x1p4" is
  // parsed as "1p4", which is 16.
  const std::optional<double> magnitude =
      startsWithHexPrefix(word) ? wholeWord<double>(word.substr(2), std::chars_format::hex)
                                : wholeWord<double>(word, std::chars_format::general);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

std::string floatText(double value) {
  // Six significant digits need far less than this, as in "-1.23457e-308" with 13 characters, so
  // the conversion's error code isn't checked.
  std::array<char, 64> text{};
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 6);
  return std::string(text.data(), result.ptr);
}

std::string listedValue(const ControlRecord& control) {
  switch (valueFormOf(control.type)) {
    case ValueForm::Text:
      return quoted(control.text);
    case ValueForm::Float:
      return floatText(control.number);
    case ValueForm::Integer:
      return std::to_string(control.integer);
    case ValueForm::None:
      return "0";
  }
  return "0";
}

}  // namespace host
