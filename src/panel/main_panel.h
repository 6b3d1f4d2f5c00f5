// The main panel: the third stage of a run.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Builds, wires and opens the main panel. 1 when it was closed with OK (`savePath` then holds
// the chosen save file), 0 otherwise.
int32_t openMainPanel(EditorState& state);
