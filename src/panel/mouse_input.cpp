#include "panel/mouse_input.h"

#include <algorithm>

#include "edit/acted_items.h"
#include "edit/selection.h"
#include "panel/item_highlight.h"
#include "state/canvas_geometry.h"

namespace {

constexpr uint8_t kQualifiers = markAdd | markRemove;

// MULTI mode, a range pick: every item from the anchor's row to `row` joins the selection.
void selectRunToRow(EditorState& state, int32_t row) {
  const int32_t anchorRow = state.items[state.anchorItem].row;
  const int32_t first = std::min(anchorRow, row);
  const int32_t last = std::max(anchorRow, row);
  for (int32_t r = first; r <= last; ++r) {
    int16_t& selected = state.itemSelected[state.rowOrder[r]];
    if (selected) continue;
    selected = 1;
    ++state.selectedCount;
  }
}

// MULTI mode, a toggle pick: the item joins or leaves the selection, which never ends empty.
void toggleItem(EditorState& state, int32_t item) {
  int16_t& selected = state.itemSelected[item];
  if (!selected) {
    selected = 1;
    ++state.selectedCount;
  } else if (state.selectedCount > 1) {
    selected = 0;
    --state.selectedCount;
  }
  state.anchorItem = item;
}

// A press in the name column picks the item of the row under the pointer.
void pickItem(EditorState& state, int32_t flags, int32_t y) {
  const bool run = flags & KL_MOUSE_SHIFT;
  const bool toggle = flags & KL_MOUSE_CTRL;
  // The keys of the items highlighted so far lose their marks, except when a run or a toggle
  // adds to a MULTI selection.
  if (state.selectionMode == SelectionOne || (!run && !toggle)) deselectAllKeys(state);
  const int32_t row = displayRowAt(state, y);
  if (row < 0) return;
  const int32_t item = state.rowOrder[row];
  if (state.selectionMode == SelectionOne) {
    state.currentItem = item;
  } else if (run) {
    selectRunToRow(state, row);
  } else if (toggle) {
    toggleItem(state, item);
  } else {
    selectOnlyItem(state, item);
  }
}

// A press in the track area starts a band there, afresh even when one is in progress; it is
// a click until the pointer moves.
void startBand(EditorState& state, int32_t flags, int32_t x, int32_t y) {
  state.bandX0 = state.bandX1 = x;
  state.bandY0 = state.bandY1 = y;
  const uint8_t qualifier = (flags & KL_MOUSE_SHIFT)  ? markAdd
                            : (flags & KL_MOUSE_CTRL) ? markRemove
                                                      : 0;
  state.mouseFlags = BandStarted | qualifier;
}

// A click in the track area marks the keys of a highlighted item at the frame under the
// pointer, when it lies within a pixel of the row's centre line.
void markKeysUnderPointer(EditorState& state, int32_t x, int32_t y) {
  const int64_t dx = int64_t{x} - state.canvasX;
  const int64_t dy = int64_t{y} - state.canvasY;
  if (dx < kTrackLeft || dx > kCanvasWidth || dy < kRulerHeight || dy > kCanvasHeight) return;
  const int32_t row = displayRowAt(state, y);
  if (row < 0) return;
  const int32_t item = state.rowOrder[row];
  if (!isHighlighted(state, item)) return;
  const int64_t centre = rowCentreY(state, row);
  if (y < centre - 1 || y > centre + 1) return;
  const int32_t frame = clickedFrame(state, x);
  markKeys(state, frame, frame, item);
}

void endBand(EditorState& state, int32_t x, int32_t y) {
  const bool dragged = state.mouseFlags & BandDragged;
  state.mouseFlags &= ~(BandStarted | BandDragged);
  // After a drag the marks were set while dragging; a press and release in place are a click.
  if (!dragged) markKeysUnderPointer(state, x, y);
  state.mouseFlags &= ~kQualifiers;
  state.canvas->drawControl(state.canvas, DrawModeDraw);
}

// An item counts when its row is drawn and the band spans its centre line.
bool bandReachesItem(const EditorState& state, int32_t item) {
  const int32_t row = state.items[item].row;
  const int64_t shown = int64_t{row} - state.firstRow;
  if (shown < 0 || shown >= kVisibleRows) return false;
  const int64_t centre = rowCentreY(state, row);
  return centre >= std::min(state.bandY0, state.bandY1) &&
         centre <= std::max(state.bandY0, state.bandY1);
}

// Marks the keys under the band in every item acted on whose row it spans. Without a
// qualifier the marks are made anew: the items that the band misses lose theirs, and a range
// without qualifier leaves exactly its own keys marked in the items that it reaches. So every
// item acted on is walked once, as clearing every mark first and marking the range after it
// would leave them.
void markBandFrames(EditorState& state) {
  const FrameRange range = bandFrameRange(state);
  const bool anew = !(state.mouseFlags & kQualifiers);
  const auto markItem = [&](int32_t item) {
    if (bandReachesItem(state, item)) {
      markKeys(state, range.low, range.high, item);
    } else if (anew) {
      markKeys(state, -1, -1, item);
    }
  };
  forEachActedItem(state, markItem);
}

int32_t clampedBetween(int32_t value, int32_t origin, int32_t from, int32_t to) {
  const int64_t offset = int64_t{value} - origin;
  if (offset < from) return clampedFrame(int64_t{origin} + from);
  if (offset > to) return clampedFrame(int64_t{origin} + to);
  return value;
}

}  // namespace

int32_t clickedFrame(const EditorState& state, int32_t x) {
  return clampedFrame(int64_t{state.viewStart} + 1 + framesFromTrackLeft(state, x));
}

FrameRange bandFrameRange(const EditorState& state) {
  const auto frameUnder = [&](int32_t x) {
    return clampedFrame(int64_t{state.viewStart} + framesFromTrackLeft(state, x));
  };
  const int32_t f0 = frameUnder(state.bandX0);
  const int32_t f1 = frameUnder(state.bandX1);
  FrameRange range{std::min(f0, f1), std::max(f0, f1)};
  if (range.low != range.high && range.low != 0) ++range.low;
  return range;
}

void onMouseButton(HostPanel*, void* userData, int32_t flags, int32_t x, int32_t y) {
  EditorState& state = *static_cast<EditorState*>(userData);
  if (!(flags & KL_MOUSE_DOWN)) {
    if (state.mouseFlags & BandStarted) endBand(state, x, y);
    return;
  }
  switch (canvasRegionAt(state, x, y)) {
    case CanvasRegion::Names:
      pickItem(state, flags, y);  // a band in progress goes on
      break;
    case CanvasRegion::Track:
      startBand(state, flags, x, y);
      break;
    case CanvasRegion::Outside:
    case CanvasRegion::Border:
      break;
  }
  redrawCanvas(state);
}

void onMouseMove(HostPanel*, void* userData, int32_t, int32_t x, int32_t y) {
  EditorState& state = *static_cast<EditorState*>(userData);
  if (!(state.mouseFlags & BandStarted)) return;
  state.mouseFlags |= BandDragged;
  state.bandX1 = clampedBetween(x, state.canvasX, kTrackLeft, kCanvasWidth);
  state.bandY1 = clampedBetween(y, state.canvasY, kRulerHeight, kCanvasHeight);
  markBandFrames(state);
  redrawCanvas(state);
}
