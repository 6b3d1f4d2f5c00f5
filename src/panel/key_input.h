// The main panel's keyboard: a key for every command (panel/commands.h), and the operations of
// the keys that have no button: zoom, frame and item steps.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The panel's key callback (user data: the EditorState). Only the low 16 bits of the code
// count; codes that no command is bound to do nothing.
void onKey(HostPanel* panel, void* state, int32_t key);

// The keys' own operations. Each says whether the picture must be drawn again.
bool zoomIn(EditorState& state);
bool zoomOut(EditorState& state);
bool previousFrame(EditorState& state);
bool nextFrame(EditorState& state);
// The highlight one row up or down; the marks of the items highlighted so far are cleared.
bool previousItem(EditorState& state);
bool nextItem(EditorState& state);
