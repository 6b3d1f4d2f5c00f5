#include "panel/key_input.h"

#include "edit/selection.h"
#include "hostapi/value_cells.h"
#include "panel/commands.h"
#include "panel/item_highlight.h"
#include "panel/view.h"
#include "state/canvas_geometry.h"
#include "state/frame_arithmetic.h"

namespace {

void showViewStart(EditorState& state) {
  setControlInteger(state.panel.frameSlider, ControlValue, state.panel.viewStart);
}

// Moves the highlight one row up (-1) or down (+1) from the current item (ONE) or the anchor
// (MULTI), scrolling by one row when the new row lies just outside the rows shown. The marks
// of the items highlighted so far are cleared first, also when there is no row to move to, so
// the picture changes either way.
bool stepItem(EditorState& state, int32_t direction) {
  deselectAllKeys(state);
  const int32_t from =
      state.scene.selectionMode == SelectionOne ? state.scene.currentItem : state.scene.anchorItem;
  const int64_t row = int64_t{state.scene.items[from].row} + direction;
  if (row < 0 || row >= state.scene.trackCount) return true;
  const bool scrolls = direction < 0 ? row < state.panel.firstRow
                                     : row > int64_t{state.panel.firstRow} + kVisibleRows - 1;
  if (scrolls) {
    state.panel.firstRow += direction;
    setControlInteger(state.panel.rowSlider, ControlValue, state.panel.firstRow);
  }
  const int32_t item = state.scene.rowOrder[row];
  if (state.scene.selectionMode == SelectionOne) {
    state.scene.currentItem = item;
  } else {
    selectOnlyItem(state, item);
  }
  return true;
}

}  // namespace

// The span grows without limit but stops at the largest frame count instead of wrapping.
bool zoomOut(EditorState& state) {
  state.panel.viewSpan = clampedFrame(int64_t{state.panel.viewSpan} + state.panel.zoomStep);
  updateView(state);
  return true;
}

bool zoomIn(EditorState& state) {
  const int64_t narrower = int64_t{state.panel.viewSpan} - state.panel.zoomStep;
  state.panel.viewSpan = clampedFrame(narrower > kSmallestSpan ? narrower : kSmallestSpan);
  updateView(state);
  return true;
}

bool previousFrame(EditorState& state) {
  if (state.panel.viewStart == 0) return false;
  state.panel.viewStart = clampedFrame(int64_t{state.panel.viewStart} - 1);
  showViewStart(state);
  return true;
}

bool nextFrame(EditorState& state) {
  if (getControlInteger(state.panel.frameSlider, ControlRangeMax) <= state.panel.viewStart)
    return false;
  ++state.panel.viewStart;
  showViewStart(state);
  return true;
}

bool previousItem(EditorState& state) { return stepItem(state, -1); }
bool nextItem(EditorState& state) { return stepItem(state, +1); }

void onKey(HostPanel*, void* userData, int32_t key) {
  runKeyCommand(*static_cast<EditorState*>(userData), key & 0xFFFF);
}
