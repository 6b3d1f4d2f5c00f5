// Values as script words: what a word means as an integer, a float or a key.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// Decimal with an optional sign, the whole word, within 32 bits.
std::optional<int32_t> integerWord(std::string_view word);
// A C floating-point number (decimal or 0x hex, inf, nan) that uses the whole word, read the
// same in every locale. A number beyond the range of a double is refused.
std::optional<double> floatWord(std::string_view word);
// One character, a key name (F1, Left, Right, Up, Down, Delete) or a code like 0x2C.
std::optional<int32_t> keyWord(std::string_view word);

}  // namespace host
