// The "Keyboard Shortcuts" panel: the main panel's keys, one row each with what it does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "state/editor_state.h"

// The rows behind the panel. It owns its two arrays (released with std::free); the texts are
// constants.
struct ShortcutList {
  int32_t count;
  const char** keys;          // drawn right-aligned
  const char** descriptions;
};

// Allocates `count` zero-filled places of `size` bytes, as std::calloc does: null on failure.
using ShortcutAllocator = void* (*)(std::size_t count, std::size_t size);

// Builds the list, shows it in a modal panel of its own and releases it; the main panel is
// raised again afterwards. While the panel is open the list rides in the panel services'
// user-data slot, which holds the Layout function table before and after.
void showShortcuts(EditorState& state);
void showShortcuts(EditorState& state, ShortcutAllocator allocate);

// The panel's draw callback (user data: the EditorState).
void drawShortcuts(HostPanel* panel, void* state);
