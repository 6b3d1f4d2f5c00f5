#include "panel/mouse_input.h"

#include <algorithm>
#include <cmath>

#include "edit/acted_items.h"
#include "edit/move_keys.h"
#include "edit/selection.h"
#include "panel/commands.h"
#include "panel/item_highlight.h"
#include "state/canvas_geometry.h"
#include "state/key_index.h"
#include "state/key_marks.h"

namespace {

constexpr uint8_t kQualifiers = markAdd | markRemove;

// MULTI mode, a range pick: every item from the anchor's row to `row` joins the selection.
void selectRunToRow(EditorState& state, int32_t row) {
  const int32_t anchorRow = state.scene.items[state.scene.anchorItem].row;
  const int32_t first = std::min(anchorRow, row);
  const int32_t last = std::max(anchorRow, row);
  for (int32_t r = first; r <= last; ++r) {
    int16_t& selected = state.scene.itemSelected[state.scene.rowOrder[r]];
    if (selected) continue;
    selected = 1;
    ++state.scene.selectedCount;
  }
}

// MULTI mode, a toggle pick: the item joins or leaves the selection, which never ends empty.
void toggleItem(EditorState& state, int32_t item) {
  int16_t& selected = state.scene.itemSelected[item];
  if (!selected) {
    selected = 1;
    ++state.scene.selectedCount;
  } else if (state.scene.selectedCount > 1) {
    selected = 0;
    --state.scene.selectedCount;
  }
  state.scene.anchorItem = item;
}

// A press in the name column picks the item of the row under the pointer.
void pickItem(EditorState& state, int32_t flags, int32_t y) {
  const bool run = flags & KL_MOUSE_SHIFT;
  const bool toggle = flags & KL_MOUSE_CTRL;
  // The keys of the items highlighted so far lose their marks, except when a run or a toggle
  // adds to a MULTI selection.
  if (state.scene.selectionMode == SelectionOne || (!run && !toggle)) deselectAllKeys(state);
  const int32_t row = displayRowAt(state, y);
  if (row < 0) return;
  const int32_t item = state.scene.rowOrder[row];
  if (state.scene.selectionMode == SelectionOne) {
    state.scene.currentItem = item;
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
// Its first move changes only what differs from the marks as they stand, when those are known:
// with a qualifier only the keys under the band change, whatever the marks; without one the
// marks left by a band without qualifier (`before`, when nothing has changed them since) are
// all there is to clear.
void startBand(EditorState& state, int32_t flags, int32_t x, int32_t y, const BandMarks& before) {
  state.panel.bandX0 = state.panel.bandX1 = x;
  state.panel.bandY0 = state.panel.bandY1 = y;
  const uint8_t qualifier = (flags & KL_MOUSE_SHIFT)  ? markAdd
                            : (flags & KL_MOUSE_CTRL) ? markRemove
                                                      : 0;
  state.panel.mouseFlags = BandStarted | qualifier;
  if (qualifier != 0) {
    state.panel.bandMarks = BandMarks{};
    state.panel.bandMarks.known = true;  // no track reached yet
  } else if (before.known && before.exact) {
    state.panel.bandMarks = before;
  }
}

// The track drawn in the row under y, when the row is drawn and holds a track: -1 otherwise.
// (Unlike a pick in the name column, a y below the last row finds no track.)
int32_t trackDrawnAt(const EditorState& state, int32_t y) {
  const int64_t dy = int64_t{y} - state.panel.canvasY;
  if (dy < kRulerHeight || dy > kCanvasHeight) return -1;
  const int64_t shown = (dy - kRulerHeight) / kRowHeight;
  const int64_t row = int64_t{state.panel.firstRow} + shown;
  if (shown >= kVisibleRows || row < 0 || row >= state.scene.trackCount) return -1;
  return state.scene.rowOrder[row];
}

// A click in the track area, anywhere in a row drawn highlighted under the pointer, marks the
// keys of its track, and of the envelopes that follow it when it is an item's.
void markKeysUnderPointer(EditorState& state, int32_t x, int32_t y) {
  const int64_t dx = int64_t{x} - state.panel.canvasX;
  if (dx < kTrackLeft || dx > kCanvasWidth) return;
  const int32_t track = trackDrawnAt(state, y);
  if (track < 0 || !isDrawnHighlighted(state, track)) return;
  const FrameRange range = clickFrameRange(state, x);
  const auto mark = [&](int32_t marked) {
    markTrackRange(state, range.low, range.high, marked, state.panel.mouseFlags);
  };
  mark(track);
  forEachFollower(state, track, mark);
}

// Whether a press without qualifiers lands on a marked key of the track of a row drawn
// highlighted under the pointer: within a click's reach of it.
bool pressesMarkedKey(EditorState& state, int32_t flags, int32_t x, int32_t y) {
  if (flags & (KL_MOUSE_SHIFT | KL_MOUSE_CTRL)) return false;
  const int32_t track = trackDrawnAt(state, y);
  if (track < 0 || !isDrawnHighlighted(state, track)) return false;
  const FrameRange range = clickFrameRange(state, x);
  const IndexedKeys keys = indexedKeys(state, track, range.high);
  const Motion& motion = *state.scene.items[track].motion;
  for (std::size_t n = firstKeyFrom(keys, range.low); n < keys.size(); ++n) {
    if (keys[n]->frame > range.high) break;
    if (isKeyMarked(motion, *keys[n])) return true;
  }
  return false;
}

// The marked keys of every track acted on follow the pointer from here, as far as the limits
// that hold now allow; nothing changes before the release.
void startKeyDrag(EditorState& state, int32_t x) {
  const MoveLimits limits = moveLimits(state);
  state.panel.mouseFlags = KeyDragStarted;
  state.panel.dragX0 = x;
  state.panel.dragOffset = 0;
  state.panel.dragMin = limits.low;
  state.panel.dragMax = limits.high;
}

// The whole frames the pointer has travelled since the press, halves away from zero.
int32_t dragOffsetAt(const EditorState& state, int32_t x) {
  const double frames =
      std::round(roundedToDouble(static_cast<double>(int64_t{x} - state.panel.dragX0) /
                                 state.panel.pixelsPerFrame));
  if (std::isnan(frames)) return 0;
  return static_cast<int32_t>(std::clamp(frames, static_cast<double>(state.panel.dragMin),
                                         static_cast<double>(state.panel.dragMax)));
}

// A drag moves the keys by the offset it reached, limited again by the motions as they stand
// now; a press and release in place are a click without qualifiers.
void endKeyDrag(EditorState& state, int32_t x, int32_t y) {
  const bool dragged = state.panel.mouseFlags & BandDragged;
  state.panel.mouseFlags = 0;
  if (!dragged) {
    markKeysUnderPointer(state, x, y);
  } else if (state.panel.dragOffset != 0) {
    const int32_t offset = limitedMoveOffset(state, state.panel.dragOffset);
    if (offset != 0) runMoveKeys(state, offset);
  }
  state.panel.canvas->drawControl(state.panel.canvas, DrawModeDraw);
}

void endBand(EditorState& state, int32_t x, int32_t y) {
  const bool dragged = state.panel.mouseFlags & BandDragged;
  state.panel.mouseFlags &= ~(BandStarted | BandDragged);
  // After a drag the marks were set while dragging; a press and release in place are a click.
  if (!dragged) markKeysUnderPointer(state, x, y);
  state.panel.mouseFlags &= ~kQualifiers;
  state.panel.canvas->drawControl(state.panel.canvas, DrawModeDraw);
}

// A row counts when it is drawn and the band spans its centre line.
bool bandReachesRow(const EditorState& state, int32_t track) {
  const int32_t row = state.scene.items[track].row;
  const int64_t shown = int64_t{row} - state.panel.firstRow;
  if (shown < 0 || shown >= kVisibleRows) return false;
  const int64_t centre = rowCentreY(state, row);
  return centre >= std::min(state.panel.bandY0, state.panel.bandY1) &&
         centre <= std::max(state.panel.bandY0, state.panel.bandY1);
}

// A track acted on counts when the band spans its own row's centre line, or that of the row of
// the highlighted item it follows.
bool bandReachesTrack(const EditorState& state, int32_t track) {
  if (bandReachesRow(state, track)) return true;
  const int32_t item = followedItem(state, track);
  return item >= 0 && isHighlighted(state, item) && bandReachesRow(state, item);
}

// Marks the keys under the band in every track acted on that it reaches. Without a qualifier
// the marks are made anew: the tracks that the band misses lose theirs, and a range without
// qualifier leaves exactly its own keys marked in the tracks that it reaches. So every track
// acted on is walked once, as clearing every mark first and marking the range after it would
// leave them.
void markBandFramesFully(EditorState& state, FrameRange range, bool anew) {
  forEachTrackActedOn(state, [&](int32_t track) {
    if (bandReachesTrack(state, track)) {
      markTrackRange(state, range.low, range.high, track, state.panel.mouseFlags);
    } else if (anew) {
      markTrackKeys(state, -1, -1, track, 0);
    }
  });
}

// The tracks acted on that the band reaches now, in ascending order; false when they are more
// than the marks hold (rows sharing a track, or many envelopes following the items reached).
bool tracksReached(const EditorState& state, BandMarks& reached) {
  bool fits = true;
  reached.itemCount = 0;
  forEachTrackActedOn(state, [&](int32_t track) {
    if (!fits || !bandReachesTrack(state, track)) return;
    if (reached.itemCount == kBandItemsMost) {
      fits = false;
    } else {
      reached.items[reached.itemCount++] = track;
    }
  });
  std::sort(reached.items, reached.items + reached.itemCount);
  return fits;
}

bool holds(const BandMarks& marks, int32_t item) {
  return std::binary_search(marks.items, marks.items + marks.itemCount, item);
}

// The keys of `item` in `range` but outside `other` get `marked`.
void markOutside(EditorState& state, int32_t item, FrameRange range, FrameRange other,
                 bool marked) {
  if (other.low > other.high) {
    setRangeMarks(state, item, range.low, range.high, marked);
    return;
  }
  setRangeMarks(state, item, range.low, std::min<int64_t>(range.high, int64_t{other.low} - 1),
                marked);
  setRangeMarks(state, item, std::max<int64_t>(range.low, int64_t{other.high} + 1), range.high,
                marked);
}

// When no mark has changed since the band's last move but by that move, the marks to make differ
// from those it made only where the ranges or the tracks reached differ: only those keys are
// visited, found through the key index.
// A track reached at both moves keeps the marks of the frames both ranges cover; one reached
// only before loses the old range's marks when the band marks anew; one reached only now is
// given the new range as a first move would give it.
void markBandDifference(EditorState& state, const BandMarks& before, const BandMarks& now,
                        bool anew) {
  const bool marked = !(state.panel.mouseFlags & markRemove);
  const FrameRange old{before.low, before.high};
  const FrameRange range{now.low, now.high};
  constexpr FrameRange kNothing{1, 0};
  for (int32_t n = 0; n < now.itemCount; ++n) {
    const int32_t item = now.items[n];
    const bool again = holds(before, item);
    markOutside(state, item, range, again ? old : kNothing, marked);
    if (again && anew) markOutside(state, item, old, range, false);
  }
  if (!anew) return;
  for (int32_t n = 0; n < before.itemCount; ++n) {
    const int32_t item = before.items[n];
    if (!holds(now, item)) setRangeMarks(state, item, old.low, old.high, false);
  }
}

void markBandFrames(EditorState& state) {
  const FrameRange range = bandFrameRange(state);
  const bool anew = !(state.panel.mouseFlags & kQualifiers);
  BandMarks now{};
  now.known = tracksReached(state, now);
  now.exact = anew;
  now.low = range.low;
  now.high = range.high;
  const BandMarks before = state.panel.bandMarks;
  forgetBandMarks(state.panel);  // until the marks are whole again: building the index may throw
  if (before.known && now.known) {
    markBandDifference(state, before, now, anew);
  } else {
    markBandFramesFully(state, range, anew);
  }
  state.panel.bandMarks = now;
}

int32_t clampedBetween(int32_t value, int32_t origin, int32_t from, int32_t to) {
  const int64_t offset = int64_t{value} - origin;
  if (offset < from) return clampedFrame(int64_t{origin} + from);
  if (offset > to) return clampedFrame(int64_t{origin} + to);
  return value;
}

}  // namespace

FrameRange framesDrawnBetween(const EditorState& state, int64_t from, int64_t to) {
  // The whole frames that take at least `pixels` pixels: ceil(pixels / pixelsPerFrame).
  const auto framesSpanning = [&](int64_t pixels) {
    return truncateToWhole(
        std::ceil(roundedToDouble(static_cast<double>(pixels) / state.panel.pixelsPerFrame)));
  };
  const int64_t start = state.panel.viewStart;
  const int64_t last = start + state.panel.viewSpan;  // the last frame the track draws
  return {clampedFrame(start + framesSpanning(from)),
          clampedFrame(std::min(start + framesSpanning(to) - 1, last))};
}

FrameRange clickFrameRange(const EditorState& state, int32_t x) {
  const int64_t d = int64_t{x} - state.panel.canvasX - kTrackLeft;
  return framesDrawnBetween(state, std::max<int64_t>(d - kClickReach, 0), d + kClickReach + 1);
}

FrameRange bandFrameRange(const EditorState& state) {
  const int64_t left =
      int64_t{std::min(state.panel.bandX0, state.panel.bandX1)} - state.panel.canvasX - kTrackLeft;
  const int64_t right =
      int64_t{std::max(state.panel.bandX0, state.panel.bandX1)} - state.panel.canvasX - kTrackLeft;
  return framesDrawnBetween(state, left, right + 1);
}

void onMouseButton(HostPanel*, void* userData, int32_t flags, int32_t x, int32_t y) {
  EditorState& state = *static_cast<EditorState*>(userData);
  // A click may change marks; the release of a dragged band changes none.
  const BandMarks before = state.panel.bandMarks;
  forgetBandMarks(state.panel);
  if (!(flags & KL_MOUSE_DOWN)) {
    if (state.panel.mouseFlags & KeyDragStarted) {
      endKeyDrag(state, x, y);
    } else if (state.panel.mouseFlags & BandStarted) {
      const bool dragged = state.panel.mouseFlags & BandDragged;
      endBand(state, x, y);
      if (dragged) state.panel.bandMarks = before;
    }
    return;
  }
  if (state.panel.mouseFlags & KeyDragStarted)
    state.panel.mouseFlags = 0;  // dropped: nothing moved
  switch (canvasRegionAt(state, x, y)) {
    case CanvasRegion::Names:
      pickItem(state, flags, y);  // a band in progress goes on
      break;
    case CanvasRegion::Track:
      if (pressesMarkedKey(state, flags, x, y)) {
        startKeyDrag(state, x);
      } else {
        startBand(state, flags, x, y, before);
      }
      break;
    case CanvasRegion::Outside:
    case CanvasRegion::Border:
      break;
  }
  redrawCanvas(state);
}

void onMouseMove(HostPanel*, void* userData, int32_t, int32_t x, int32_t y) {
  EditorState& state = *static_cast<EditorState*>(userData);
  if (state.panel.mouseFlags & KeyDragStarted) {
    state.panel.dragOffset = dragOffsetAt(state, x);
    if (x != state.panel.dragX0) state.panel.mouseFlags |= BandDragged;
    redrawCanvas(state);
    return;
  }
  if (!(state.panel.mouseFlags & BandStarted)) return;
  state.panel.mouseFlags |= BandDragged;
  state.panel.bandX1 = clampedBetween(x, state.panel.canvasX, kTrackLeft, kCanvasWidth);
  state.panel.bandY1 = clampedBetween(y, state.panel.canvasY, kRulerHeight, kCanvasHeight);
  markBandFrames(state);
  redrawCanvas(state);
}
