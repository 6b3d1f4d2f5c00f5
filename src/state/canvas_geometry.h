// The geometry of the dope-sheet canvas, in one place for the picture, the main panel's layout
// and slider lengths, the view's scale and the mouse: its sizes, frame to x, and pointer to row.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

#include "state/editor_state.h"
#include "state/frame_arithmetic.h"

// The canvas, from its drawing origin (canvasX, canvasY): a ruler strip over 35 rows; across,
// a colour chip column, a name column and the track area.
inline constexpr int32_t kRulerHeight = 30;
inline constexpr int32_t kRowHeight = 14;
inline constexpr int32_t kVisibleRows = 35;
inline constexpr int32_t kRowsHeight = kVisibleRows * kRowHeight;       // 490
inline constexpr int32_t kCanvasHeight = kRulerHeight + kRowsHeight;    // 520
inline constexpr int32_t kChipWidth = 16;
inline constexpr int32_t kNameWidth = 200;
inline constexpr int32_t kTrackLeft = kChipWidth + kNameWidth;          // 216
inline constexpr int32_t kTrackWidth = 400;
inline constexpr int32_t kCanvasWidth = kTrackLeft + kTrackWidth;       // 616
inline constexpr int32_t kRowCentre = kRowHeight / 2;  // from a row's top to its centre line

// A pixel or frame count from a double, cut toward zero; out-of-range and NaN values are
// limited instead of converted (a conversion of such a value is undefined).
inline int64_t truncateToWhole(double value) {
  constexpr double limit = 9.0e18;
  if (std::isnan(value)) return 0;
  if (value < -limit) return static_cast<int64_t>(-limit);
  if (value > limit) return static_cast<int64_t>(limit);
  return static_cast<int64_t>(value);
}

// Frame to x: frame f stands at X + 216 + trunc((f - viewStart) * pixelsPerFrame).
inline int32_t frameToX(const EditorState& state, int64_t frame) {
  const double offset = roundedToDouble(static_cast<double>(frame - state.panel.viewStart) *
                                        state.panel.pixelsPerFrame);
  return clampedFrame(int64_t{state.panel.canvasX} + kTrackLeft + truncateToWhole(offset));
}

// Where a pointer is over the canvas. The borders at dx = 0, 216 and 616 belong to no region.
enum class CanvasRegion { Outside, Names, Track, Border };

inline CanvasRegion canvasRegionAt(const EditorState& state, int32_t x, int32_t y) {
  const int64_t dx = int64_t{x} - state.panel.canvasX;
  const int64_t dy = int64_t{y} - state.panel.canvasY;
  if (dx < 0 || dx > kCanvasWidth || dy < kRulerHeight || dy > kCanvasHeight) {
    return CanvasRegion::Outside;
  }
  if (dx > 0 && dx < kTrackLeft) return CanvasRegion::Names;
  if (dx > kTrackLeft && dx < kCanvasWidth) return CanvasRegion::Track;
  return CanvasRegion::Border;
}

// Pointer to row: the display row under a y inside the rows, firstRow + (dy - 30) / 14, lowered
// to the last item's row when it lies past the items. -1 when there are no items.
inline int32_t displayRowAt(const EditorState& state, int32_t y) {
  if (state.scene.trackCount <= 0) return -1;
  const int64_t dy = int64_t{y} - state.panel.canvasY;
  const int64_t row = int64_t{state.panel.firstRow} + (dy - kRulerHeight) / kRowHeight;
  if (row >= state.scene.trackCount) return state.scene.trackCount - 1;
  return row < 0 ? 0 : static_cast<int32_t>(row);
}

// The y of the centre line of a display row, as the picture draws it.
inline int64_t rowCentreY(const EditorState& state, int64_t displayRow) {
  return int64_t{state.panel.canvasY} + kRulerHeight + kRowCentre +
         kRowHeight * (displayRow - state.panel.firstRow);
}
