// The scene writer: the last stage of a run.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Writes the edited scene to `savePath` (a copy of the source with the frame range and every
// motion block replaced) and has the host load it. Nonzero when it was written.
int32_t writeScene(EditorState& state);
