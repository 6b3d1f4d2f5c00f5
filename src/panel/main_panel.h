// The main panel: the third stage of a run.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Builds, wires and opens the main panel, its view at frame 0 and its rows and names from the
// top, over the items, marks, mode and clipboard as they stand (it opens again after a save
// that did not happen), its "Save Scene File" field holding `savePath`. 1 when it was closed
// with OK (`savePath` then holds the chosen save file), 0 otherwise.
int32_t openMainPanel(EditorState& state);
