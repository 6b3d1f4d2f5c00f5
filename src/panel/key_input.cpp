#include "panel/key_input.h"

#include "edit/acted_items.h"
#include "edit/clipboard.h"
#include "edit/key_timing.h"
#include "edit/motion_edit.h"
#include "edit/selection.h"
#include "hostapi/value_cells.h"
#include "panel/item_highlight.h"
#include "panel/shortcuts.h"
#include "panel/view.h"
#include "state/canvas_geometry.h"

namespace {

// The span grows without limit but stops at the largest frame count instead of wrapping.
void zoomOut(EditorState& state) {
  state.viewSpan = clampedFrame(int64_t{state.viewSpan} + state.zoomStep);
  updateView(state);
  redrawCanvas(state);
}

void zoomIn(EditorState& state) {
  const int64_t narrower = int64_t{state.viewSpan} - state.zoomStep;
  state.viewSpan = clampedFrame(narrower > kSmallestSpan ? narrower : kSmallestSpan);
  updateView(state);
  redrawCanvas(state);
}

void deselectAndRedraw(EditorState& state) {
  deselectAllKeys(state);
  redrawCanvas(state);
}

// The keys for ONE and MULTI switch to that mode: the button is set on, as a click on it
// that leaves it on would do, before its own operation runs.
void chooseOneMode(EditorState& state) {
  setControlInteger(state.oneButton, ControlValue, 1);
  onOneButton(state, state.oneButton);
}

void chooseMultiMode(EditorState& state) {
  setControlInteger(state.multiButton, ControlValue, 1);
  onMultiButton(state, state.multiButton);
}

void showViewStart(EditorState& state) {
  setControlInteger(state.frameSlider, ControlValue, state.viewStart);
  redrawCanvas(state);
}

void previousFrame(EditorState& state) {
  if (state.viewStart == 0) return;
  state.viewStart = clampedFrame(int64_t{state.viewStart} - 1);
  showViewStart(state);
}

void nextFrame(EditorState& state) {
  if (getControlInteger(state.frameSlider, ControlRangeMax) <= state.viewStart) return;
  ++state.viewStart;
  showViewStart(state);
}

// Moves the highlight one row up (-1) or down (+1) from the current item (ONE) or the anchor
// (MULTI), scrolling by one row when the new row lies just outside the rows shown. The marks
// of the items highlighted so far are cleared first, also when there is no row to move to.
void stepItem(EditorState& state, int32_t direction) {
  deselectAllKeys(state);
  const int32_t from = state.selectionMode == SelectionOne ? state.currentItem : state.anchorItem;
  const int64_t row = int64_t{state.items[from].row} + direction;
  if (row < 0 || row >= state.itemCount) {
    redrawCanvas(state);  // the cleared marks must not stay in the picture
    return;
  }
  const bool scrolls = direction < 0 ? row < state.firstRow
                                     : row > int64_t{state.firstRow} + kVisibleRows - 1;
  if (scrolls) {
    state.firstRow += direction;
    setControlInteger(state.rowSlider, ControlValue, state.firstRow);
  }
  const int32_t item = state.rowOrder[row];
  if (state.selectionMode == SelectionOne) {
    state.currentItem = item;
  } else {
    selectOnlyItem(state, item);
  }
  redrawCanvas(state);
}

void previousItem(EditorState& state) { stepItem(state, -1); }
void nextItem(EditorState& state) { stepItem(state, +1); }

struct KeyBinding {
  int32_t code;
  void (*action)(EditorState&);
};

constexpr KeyBinding kKeyBindings[] = {
    {',', zoomOut},
    {'.', zoomIn},
    {'/', deselectAndRedraw},
    {'C', copyKeys},
    {'S', selectAllKeys},
    {'[', chooseOneMode},
    {']', chooseMultiMode},
    {'a', autoScale},
    {'c', cutKeys},
    {'m', editItemMotion},
    {'o', editOptions},
    {'p', pasteKeys},
    {'r', reduceKeys},
    {'s', selectKeyFrame},
    {KeyF1, showShortcuts},
    {KeyLeft, previousFrame},
    {KeyRight, nextFrame},
    {KeyUp, previousItem},
    {KeyDown, nextItem},
    {KeyDelete, deleteKeys},
};

}  // namespace

void onKey(HostPanel*, void* userData, int32_t key) {
  EditorState& state = *static_cast<EditorState*>(userData);
  const int32_t code = key & 0xFFFF;
  for (const KeyBinding& binding : kKeyBindings) {
    if (binding.code == code) {
      binding.action(state);
      return;
    }
  }
}
