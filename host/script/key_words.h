// Keys as script words.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// One character, a key name (F1, Left, Right, Up, Down, Delete) or a code like 0x2C.
std::optional<int32_t> keyWord(std::string_view word);

}  // namespace host
