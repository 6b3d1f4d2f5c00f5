// The main panel's mouse: picking items in the name column, and marking keys in the track area
// by a click or a rubber band.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The panel's mouse callbacks (user data: the EditorState); `flags` carries the host's mouse
// bits (KL_MOUSE_DOWN, KL_MOUSE_SHIFT, KL_MOUSE_CTRL), x and y are panel coordinates.
void onMouseButton(HostPanel* panel, void* state, int32_t flags, int32_t x, int32_t y);
void onMouseMove(HostPanel* panel, void* state, int32_t flags, int32_t x, int32_t y);
