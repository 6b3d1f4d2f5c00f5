// The main panel's mouse: picking items in the name column, marking keys in the track area by a
// click or a rubber band, and dragging marked keys along the frames.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The panel's mouse callbacks (user data: the EditorState); `flags` carries the host's mouse
// bits (KL_MOUSE_DOWN, KL_MOUSE_SHIFT, KL_MOUSE_CTRL), x and y are panel coordinates.
void onMouseButton(HostPanel* panel, void* state, int32_t flags, int32_t x, int32_t y);
void onMouseMove(HostPanel* panel, void* state, int32_t flags, int32_t x, int32_t y);

// A range of frames, both ends included; empty when low > high.
struct FrameRange {
  int32_t low;
  int32_t high;
};

// The frames whose keys the dope sheet draws at pixel offsets `from` to `to` - 1 from the
// track's left edge (frame f at trunc((f - viewStart) x pixelsPerFrame), none after
// viewStart + viewSpan): viewStart + ceil(from / p) to viewStart + ceil(to / p) - 1, the
// quotients in double precision and the sums in 64 bits, then clamped to the frame range.
FrameRange framesDrawnBetween(const EditorState& state, int64_t from, int64_t to);

// How far, in pixels either side of the pointer, a click reaches for a key.
inline constexpr int64_t kClickReach = 2;

// The frames whose keys a click at x in the track area marks: those drawn at most 2 pixels
// left or right of it.
FrameRange clickFrameRange(const EditorState& state, int32_t x);

// The frames drawn inside the band from bandX0 to bandX1, its edges included.
FrameRange bandFrameRange(const EditorState& state);
