#include "panel/dope_sheet.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "hostapi/value_cells.h"
#include "panel/frame_list.h"
#include "panel/item_highlight.h"
#include "panel/item_colours.h"
#include "panel/item_icons.h"
#include "state/canvas_geometry.h"
#include "state/key_index.h"
#include "state/key_marks.h"

namespace {

constexpr int32_t kNameIndent = 5;  // from the name column's edge to the text
constexpr int32_t kNameScrollStep = 3;
constexpr int32_t kCrossArm = 3;

struct Painter {
  const EditorState& state;
  HostPanel* panel;
  const DrawFunctions& draw;
  int32_t x;    // X: the canvas's drawing origin
  int32_t y;    // Y
  int32_t top;  // T: the top of row 0

  int32_t rowTop(int32_t r) const { return top + kRowHeight * r; }
  int32_t rowCentre(int32_t r) const { return rowTop(r) + kRowCentre; }
  int32_t frameX(int64_t frame) const { return frameToX(state, frame); }

  void box(int32_t colour, int32_t bx, int32_t by, int32_t w, int32_t h) const {
    draw.drawBox(panel, colour, bx, by, w, h);
  }
  void rgbBox(Rgb c, int32_t bx, int32_t by, int32_t w, int32_t h) const {
    draw.drawRGBBox(panel, c.r, c.g, c.b, bx, by, w, h);
  }
  void line(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) const {
    draw.drawLine(panel, colour, x1, y1, x2, y2);
  }
  void text(const char* t, int32_t colour, int32_t tx, int32_t ty) const {
    draw.drawText(panel, t, colour, tx, ty);
  }
};

// The track shown in canvas row r, or -1 when the row lies past the tracks.
int32_t itemAtRow(const EditorState& state, int32_t r) {
  const int64_t displayRow = int64_t{state.panel.firstRow} + r;
  if (displayRow < 0 || displayRow >= state.scene.trackCount) return -1;
  return state.scene.rowOrder[displayRow];
}

int32_t shownRows(const EditorState& state) {
  return state.scene.trackCount < kVisibleRows ? state.scene.trackCount : kVisibleRows;
}

// The chip and name columns: empty past the items, lit for highlighted items, else the item's
// colour as that column shows it.
void drawColourColumn(const Painter& p, int32_t left, int32_t width, Rgb (*shade)(int32_t)) {
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const int32_t item = itemAtRow(p.state, r);
    if (item < 0) {
      p.box(PaletteEmpty, left, p.rowTop(r), width, kRowHeight);
    } else if (isDrawnHighlighted(p.state, item)) {
      p.box(PaletteHighlight, left, p.rowTop(r), width, kRowHeight);
    } else {
      p.rgbBox(shade(p.state.scene.items[item].colour), left, p.rowTop(r), width, kRowHeight);
    }
  }
}

void drawNames(const Painter& p) {
  const int32_t left = p.x + kChipWidth + kNameIndent - kNameScrollStep * p.state.panel.nameScroll;
  for (int32_t r = 0; r < shownRows(p.state); ++r) {
    const int32_t item = itemAtRow(p.state, r);
    if (item < 0) continue;
    const int32_t colour = isDrawnHighlighted(p.state, item) ? PaletteAccent : PaletteHighlight;
    p.text(p.state.scene.items[item].name, colour, left, p.rowTop(r));
  }
}

// Names scrolled left of the canvas are cut off there; the row slider stands in that strip.
void clearLeftOfCanvas(const Painter& p) {
  p.box(PaletteEmpty, 0, p.y, p.x, kCanvasHeight);
  redrawControl(p.state.panel.rowSlider);
}

using IconFunction = void (*)(HostPanel*, const DrawFunctions&, int32_t, int32_t, int32_t);

// By ItemType; other kinds get no icon.
constexpr IconFunction kIcons[] = {drawObjectIcon, drawLightIcon, drawCameraIcon, drawBoneIcon};
constexpr int32_t kIconKinds = sizeof kIcons / sizeof kIcons[0];

// An envelope has an icon of its own; an item's motion has its kind's.
IconFunction iconOf(const SceneItem& track) {
  if (track.trackKind != TrackKind::ItemMotion) return drawEnvelopeIcon;
  if (track.itemType < 0 || track.itemType >= kIconKinds) return nullptr;
  return kIcons[track.itemType];
}

void drawIcons(const Painter& p) {
  const int32_t cx = p.x + kChipWidth / 2;
  for (int32_t r = 0; r < shownRows(p.state); ++r) {
    const int32_t item = itemAtRow(p.state, r);
    if (item < 0) continue;
    const IconFunction icon = iconOf(p.state.scene.items[item]);
    if (icon == nullptr) continue;
    const int32_t colour = isDrawnHighlighted(p.state, item) ? PaletteAccent : PaletteHighlight;
    icon(p.panel, p.draw, cx, p.rowCentre(r), colour);
  }
}

void drawTrackBackground(const Painter& p) {
  for (int32_t r = 0; r < kVisibleRows; ++r) {
    const int32_t item = itemAtRow(p.state, r);
    const bool lit = item >= 0 && isDrawnHighlighted(p.state, item);
    p.box(lit ? PaletteHighlight : PaletteEmpty, p.x + kTrackLeft, p.rowTop(r), kTrackWidth,
          kRowHeight);
  }
}

bool draggingKeys(const EditorState& state) { return state.panel.mouseFlags & KeyDragStarted; }

// "Move : " and the drag's offset with its sign.
void drawDragOffset(const Painter& p) {
  char line[32] = "Move : ";
  char* at = line + std::strlen(line);
  if (p.state.panel.dragOffset >= 0) *at++ = '+';
  *std::to_chars(at, line + sizeof line - 1, p.state.panel.dragOffset).ptr = '\0';
  p.text(line, PaletteInk, p.x, p.y + kRowHeight);
}

// In ONE mode the strip above the rows names the current track and lists its own marked keys. While
// keys are dragged, the offset stands in place of the list, in either mode.
void drawHeader(const Painter& p) {
  if (p.state.scene.selectionMode == SelectionOne) {
    p.text(p.state.scene.items[p.state.scene.currentItem].name, PaletteInk, p.x, p.y);
  }
  if (draggingKeys(p.state)) {
    drawDragOffset(p);
  } else if (p.state.scene.selectionMode == SelectionOne) {
    char frames[kFrameListSize];
    formatFrameList(*p.state.scene.items[p.state.scene.currentItem].motion, frames);
    p.text(frames, PaletteInk, p.x, p.y + kRowHeight);
  }
}

void drawRowLines(const Painter& p) {
  p.line(PaletteHighlight, p.x, p.top, p.x + kCanvasWidth, p.top);
  for (int32_t j = 1; j < kVisibleRows; ++j) {
    p.line(PaletteRuler, p.x, p.rowTop(j), p.x + kCanvasWidth, p.rowTop(j));
  }
}

// The first multiple of `step` at or above `frame`.
int64_t firstMultipleFrom(int64_t frame, int64_t step) {
  int64_t past = frame % step;
  if (past < 0) past += step;
  return past == 0 ? frame : frame + (step - past);
}

// Only the multiples of `tickStep` carry a tick, so the ruler visits those alone, in frame
// order: its cost follows the ticks drawn, not the span, however far the view is zoomed out.
void drawRuler(const Painter& p) {
  const int64_t step = p.state.panel.tickStep > 0 ? p.state.panel.tickStep : 1;
  const int64_t viewEnd = int64_t{p.state.panel.viewStart} + p.state.panel.viewSpan;
  for (int64_t frame = firstMultipleFrom(p.state.panel.viewStart, step); frame < viewEnd;
       frame += step) {
    const int32_t tx = p.frameX(frame);
    if (frame % (10 * step) == 0) {
      p.line(PaletteInk, tx, p.top, tx, p.top - 15);
      char number[24];
      *std::to_chars(number, number + sizeof number - 1, frame).ptr = '\0';
      p.text(number, PaletteInk, tx, p.y);
      p.line(PaletteRuler, tx, p.top, tx, p.top + kRowsHeight);
    } else if (frame % (5 * step) == 0) {
      p.line(PaletteInk, tx, p.top, tx, p.top - 10);
    } else {
      p.line(PaletteInk, tx, p.top, tx, p.top - 5);
    }
  }
}

void drawColumnEdges(const Painter& p) {
  p.line(PaletteDark, p.x + kChipWidth, p.top, p.x + kChipWidth, p.y + kCanvasHeight);
  p.line(PaletteHighlight, p.x + kTrackLeft, p.top, p.x + kTrackLeft, p.y + kCanvasHeight);
}

bool insideViewStrictly(const EditorState& state, int32_t frame) {
  return state.panel.viewStart < frame &&
         int64_t{frame} < int64_t{state.panel.viewStart} + state.panel.viewSpan;
}

// The scene's first frame as a green line, its last frame as a red one.
void drawSceneRange(const Painter& p) {
  if (insideViewStrictly(p.state, p.state.scene.firstFrame)) {
    p.rgbBox({0, 255, 0}, p.frameX(p.state.scene.firstFrame), p.top, 1, kRowsHeight);
  }
  if (insideViewStrictly(p.state, p.state.scene.lastFrame)) {
    p.rgbBox({255, 0, 0}, p.frameX(p.state.scene.lastFrame), p.top, 1, kRowsHeight);
  }
}

// A key's cross, with its mark's box, at `frame`; at the right edge the cross has no right arm.
void drawKeyAt(const Painter& p, bool marked, int64_t frame, int32_t colour, int32_t yc) {
  const int64_t viewEnd = int64_t{p.state.panel.viewStart} + p.state.panel.viewSpan;
  const int32_t kx = p.frameX(frame);
  p.line(colour, kx, yc - kCrossArm, kx, yc + kCrossArm);
  p.line(colour, kx - kCrossArm, yc, frame == viewEnd ? kx : kx + kCrossArm, yc);
  if (marked) p.box(PaletteAccent, kx - 2, yc - 2, 4, 4);
}

// The positions of the keys whose frame, moved by `by`, lies in the view.
struct KeySpan {
  std::size_t begin;
  std::size_t end;
};

KeySpan keysShownMovedBy(const EditorState& state, IndexedKeys keys, int64_t by) {
  const int64_t viewStart = state.panel.viewStart;
  const int64_t viewEnd = viewStart + state.panel.viewSpan;
  return {firstKeyFrom(keys, viewStart - by), firstKeyFrom(keys, viewEnd - by + 1)};
}

// The keys in view, in list order. While keys are dragged, the moving keys of a row drawn
// highlighted (its marked keys off frame 0: every track acted on moves) are drawn where the
// drag takes them, and the others where they stand: the keys found around both places are
// walked together, in list order.
void drawRowKeys(const Painter& p, EditorState& state, int32_t item, int32_t colour,
                 int32_t yc) {
  const Motion& motion = *state.scene.items[item].motion;
  const int64_t by =
      draggingKeys(state) && isDrawnHighlighted(state, item) ? state.panel.dragOffset : 0;
  const int64_t viewEnd = int64_t{state.panel.viewStart} + state.panel.viewSpan;
  // The keys up to the view's end, and those a drag to the left brings into it.
  const IndexedKeys keys = indexedKeys(state, item, std::max(viewEnd, viewEnd - by));
  const KeySpan moved = keysShownMovedBy(state, keys, by);
  const KeySpan still = by == 0 ? KeySpan{0, 0} : keysShownMovedBy(state, keys, 0);
  std::size_t m = moved.begin;
  std::size_t s = still.begin;
  while (m < moved.end || s < still.end) {
    const std::size_t n =
        std::min(m < moved.end ? m : keys.size(), s < still.end ? s : keys.size());
    const bool inMoved = m < moved.end && n == m;
    const bool inStill = s < still.end && n == s;
    const MotionKey& key = *keys[n];
    const bool marked = isKeyMarked(motion, key);
    const bool moving = by == 0 || (marked && key.frame != 0);
    if (moving ? inMoved : inStill) {
      drawKeyAt(p, marked, int64_t{key.frame} + (moving ? by : 0), colour, yc);
    }
    if (inMoved) ++m;
    if (inStill) ++s;
  }
  // How far the motion reaches, along the row's centre.
  if (motion.lastKeyFrame > state.panel.viewStart) {
    const int32_t end =
        motion.lastKeyFrame > viewEnd ? p.x + kCanvasWidth : p.frameX(motion.lastKeyFrame);
    p.line(colour, p.x + kTrackLeft, yc, end, yc);
  }
}

void drawKeys(const Painter& p, EditorState& state) {
  for (int32_t r = 0; r < shownRows(state); ++r) {
    const int32_t item = itemAtRow(state, r);
    if (item < 0) continue;
    const int32_t colour = isDrawnHighlighted(state, item) ? PaletteInk : PaletteDark;
    drawRowKeys(p, state, item, colour, p.rowCentre(r));
  }
}

void drawRubberBand(const Painter& p) {
  const EditorState& s = p.state;
  if (!(s.panel.mouseFlags & BandStarted)) return;
  p.line(PaletteInk, s.panel.bandX0, s.panel.bandY0, s.panel.bandX0, s.panel.bandY1);
  p.line(PaletteInk, s.panel.bandX0, s.panel.bandY0, s.panel.bandX1, s.panel.bandY0);
  p.line(PaletteInk, s.panel.bandX1, s.panel.bandY1, s.panel.bandX0, s.panel.bandY1);
  p.line(PaletteInk, s.panel.bandX1, s.panel.bandY1, s.panel.bandX1, s.panel.bandY0);
}

}  // namespace

void drawDopeSheet(HostControl* control, void* userData) {
  // Only the key index is built here, if need be; nothing the picture shows changes.
  EditorState& state = *static_cast<EditorState*>(userData);
  const Painter p{state,          getControlPanel(control),
                  *state.panels->drawing, state.panel.canvasX,
                  state.panel.canvasY,  state.panel.canvasY + kRulerHeight};
  p.box(PaletteRuler, p.x, p.y, kCanvasWidth, kRulerHeight);
  drawColourColumn(p, p.x + kChipWidth, kNameWidth, nameColumnColour);
  drawNames(p);
  clearLeftOfCanvas(p);
  drawColourColumn(p, p.x, kChipWidth, chipColour);
  drawIcons(p);
  drawTrackBackground(p);
  drawHeader(p);
  drawRowLines(p);
  drawRuler(p);
  drawColumnEdges(p);
  drawSceneRange(p);
  drawKeys(p, state);
  drawRubberBand(p);
}
