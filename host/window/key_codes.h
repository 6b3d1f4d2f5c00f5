// The toolkit's keys as the codes that a panel's key callback receives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// The arrow keys, Delete and F1 give their own codes; a key that types one printable
// character gives that character's byte in the scene files' code page. Nothing for the rest.
std::optional<int32_t> panelKeyCode(int toolkitKey, std::string_view typedUtf8);

}  // namespace host
