/*
 * Reads a script word as an integer, a float or a key code, giving nothing when the word does not
 * fit as a whole. The number readers strip one sign themselves, parse the magnitude through a
 * shared std::from_chars wrapper and put the sign back at the end. The key reader tries names
 * first, then a single character, then a hex code.
 */
#include "script/value_words.h"

#include <array>
#include <charconv>
#include <system_error>

#include "hostapi/panel_services.h"

namespace host {
namespace {

bool startsWithHexPrefix(std::string_view word) {
  return word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
}

bool isSign(char c) { return c == '+' || c == '-'; }

// `format` is passed on to from_chars: a base for integers, a chars_format for floats. Empty
// input, overflow and leftover characters all give nothing, so "12a" is refused although
// from_chars would stop happily after 12.
template <typename Number, typename... Format>
std::optional<Number> wholeWord(std::string_view digits, Format... format) {
  Number value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value, format...);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

struct NamedKey {
  std::string_view name;
  int32_t code;
};

constexpr std::array<NamedKey, 6> kNamedKeys{{{"F1", KeyF1},
                                              {"Left", KeyLeft},
                                              {"Right", KeyRight},
                                              {"Up", KeyUp},
                                              {"Down", KeyDown},
                                              {"Delete", KeyDelete}}};

}  // namespace

std::optional<int32_t> integerWord(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const bool negative = word[0] == '-';
  if (isSign(word[0])) word.remove_prefix(1);
  if (word.empty() || isSign(word[0])) return std::nullopt;
  // Read unsigned and apply the sign afterwards, so that -2147483648 fits.
  const auto magnitude = wholeWord<uint32_t>(word);
  if (!magnitude) return std::nullopt;
  // For "-2147483648" the magnitude 2147483648 fits uint32_t, and the negation in long long cannot
  // overflow; the range check then lets it pass but refuses the same number without the minus.
  const long long value = negative ? -static_cast<long long>(*magnitude) : *magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<double> floatWord(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const bool negative = word[0] == '-';
  if (isSign(word[0])) word.remove_prefix(1);
  // from_chars takes a minus of its own for floats, so without the second sign check "--1" would
  // read as 1.
  if (word.empty() || isSign(word[0])) return std::nullopt;
  // from_chars does not accept the 0x prefix even in hex format, so it is cut off first.
  const std::optional<double> magnitude =
      startsWithHexPrefix(word) ? wholeWord<double>(word.substr(2), std::chars_format::hex)
                                : wholeWord<double>(word, std::chars_format::general);
  if (!magnitude) return std::nullopt;
  return negative ? -*magnitude : *magnitude;
}

std::optional<int32_t> keyWord(std::string_view word) {
  for (const NamedKey& key : kNamedKeys) {
    if (word == key.name) return key.code;
  }
  // A lone digit is a character here: "5" gives 53, not 5. The cast keeps bytes from 0x80 up
  // positive.
  if (word.size() == 1) return static_cast<unsigned char>(word[0]);
  if (!startsWithHexPrefix(word)) return std::nullopt;
  const auto code = wholeWord<uint32_t>(word.substr(2), 16);
  if (!code || *code > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(*code);
}

}  // namespace host
