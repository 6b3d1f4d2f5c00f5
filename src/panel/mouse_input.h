// The main panel's mouse: picking items in the name column, and marking keys in the track area
// by a click or a rubber band.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The panel's mouse callbacks (user data: the EditorState); `flags` carries the host's mouse
// bits (KL_MOUSE_DOWN, KL_MOUSE_SHIFT, KL_MOUSE_CTRL), x and y are panel coordinates.
void onMouseButton(HostPanel* panel, void* state, int32_t flags, int32_t x, int32_t y);
void onMouseMove(HostPanel* panel, void* state, int32_t flags, int32_t x, int32_t y);

// The frame whose keys a click at x in the track area marks: viewStart + 1 + the whole frames
// from the track's left edge to x.
int32_t clickedFrame(const EditorState& state, int32_t x);

// The frames under the band from bandX0 to bandX1, both included. The lower end lies one past
// the frame under it, unless the band lies within one frame or that frame is 0.
struct FrameRange {
  int32_t low;
  int32_t high;
};
FrameRange bandFrameRange(const EditorState& state);
