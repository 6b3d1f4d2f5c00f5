// The toolkit's keys as the codes that a panel's key callback receives.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace host {

// The arrow keys, Delete and F1 give their own codes; a key that types one printable
// character gives that character's byte in the scene files' code page. The usual undo and redo
// chords give the module's undo and redo keys: Ctrl+Z gives "z", Ctrl+Shift+Z and Ctrl+Y give
// "Z". Nothing for the rest. `modifiers` holds the toolkit's state bits (FL_CTRL, FL_SHIFT ...).
std::optional<int32_t> panelKeyCode(int toolkitKey, std::string_view typedUtf8, int modifiers = 0);

}  // namespace host
