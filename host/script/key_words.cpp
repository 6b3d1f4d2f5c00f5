/*
 * Turns a script word into a key code by trying the names first, then a single character, then
 * hexadecimal.
 */
#include "script/key_words.h"

#include <array>
#include <charconv>
#include <system_error>

#include "hostapi/panel_services.h"

namespace host {
namespace {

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

std::optional<int32_t> keyWord(std::string_view word) {
  for (const NamedKey& key : kNamedKeys) {
    if (word == key.name) return key.code;
  }
  // Comes before the hexadecimal test, so "0" is the character with code 48. The cast keeps bytes
  // above 0x7f positive.
  if (word.size() == 1) return static_cast<unsigned char>(word[0]);
  if (word.size() < 3 || word[0] != '0' || (word[1] != 'x' && word[1] != 'X')) return std::nullopt;
  uint32_t code = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data() + 2, end, code, 16);
  // The whole word must be used up: "0x2C" gives 44, but "0x2CZ" stops early and is refused, as is
  // a code too large for int32_t.
  if (error != std::errc() || stop != end || code > INT32_MAX) return std::nullopt;
  return static_cast<int32_t>(code);
}

}  // namespace host
