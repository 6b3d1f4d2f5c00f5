// The main panel's keyboard: a key for every command, frame and item steps, and F1 for the
// list of keys.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The panel's key callback (user data: the EditorState). Only the low 16 bits of the code
// count; codes without a binding do nothing.
void onKey(HostPanel* panel, void* state, int32_t key);
