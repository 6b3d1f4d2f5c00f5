// The clipboard of copied keys, and deletion.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The clipboard becomes copies of the current item's marked keys, unmarked, with frames counted
// from the first of them.
void copyMarkedKeys(EditorState& state);
// The current item's marked keys copied to the clipboard, then deleted.
void cutMarkedKeys(EditorState& state);
// The marked keys of every item acted on deleted.
void deleteKeys(EditorState& state);
// Removes the item's marked keys (never one at frame 0) and unmarks the rest.
void deleteMarkedKeys(EditorState& state, int32_t item);
// Replaces the item's keys from `frame` over the clipboard's span with the clipboard's keys.
// When memory runs out for the new keys the user is told and the item is left as it was.
void pasteIntoItem(EditorState& state, int32_t item, int32_t frame);
// The clipboard pasted into every item acted on at `frame`.
void pasteAtFrame(EditorState& state, int32_t frame);
// Frees every clipboard record; the clipboard is empty.
void releaseClipboard(EditorState& state);
