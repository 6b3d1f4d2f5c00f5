// The clipboard of copied keys, and deletion.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The buttons: Copy and Cut act in ONE mode only; Paste and Delete on the items acted on.
void copyKeys(EditorState& state);
void cutKeys(EditorState& state);
void pasteKeys(EditorState& state);
void deleteKeys(EditorState& state);
// The clipboard becomes copies of the current item's marked keys, unmarked, with frames counted
// from the first of them.
void copyMarkedKeys(EditorState& state);
// Removes the item's marked keys (never one at frame 0) and unmarks the rest.
void deleteMarkedKeys(EditorState& state, int32_t item);
// Replaces the item's keys from `frame` over the clipboard's span with the clipboard's keys.
void pasteIntoItem(EditorState& state, int32_t item, int32_t frame);
// What "Paste" does on OK: the clipboard goes into every item acted on at `frame`.
void pasteAtFrame(EditorState& state, int32_t frame);
// Frees every clipboard record; the clipboard is empty.
void releaseClipboard(EditorState& state);
