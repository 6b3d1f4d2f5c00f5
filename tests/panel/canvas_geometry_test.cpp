/*
 * Checks how pointer positions map to canvas regions and rows, and how frames map to x
 * coordinates, at exact pixels. Each canvas test takes a state from canvasAt, sets the scene and
 * view fields it needs and calls the geometry functions directly, with no panel open. Most cases
 * sit on either side of a boundary, and the extreme values check that sums neither wrap nor
 * overflow.
 */
#include "state/canvas_geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

// An origin other than zero shows up any calculation that forgets to take it into account. It is
// set after initEditorState, so that the initial values cannot replace it.
EditorState canvasAt(int32_t x, int32_t y) {
  EditorState state{};
  initEditorState(state);
  state.panel.canvasX = x;
  state.panel.canvasY = y;
  return state;
}

TEST(CanvasGeometry, RegionsAndTheirBorders) {
  const EditorState state = canvasAt(20, 10);
  struct Case {
    int32_t dx, dy;
    CanvasRegion region;
  };
  // Columns 0, 216 and 616 are borders, and rows 30 to 520 belong to the canvas, both ends
  // included. Above or below them even a border column is outside.
  const std::vector<Case> cases = {
      {-1, 100, CanvasRegion::Outside},  {617, 100, CanvasRegion::Outside},
      {100, 29, CanvasRegion::Outside},  {100, 521, CanvasRegion::Outside},
      {0, 100, CanvasRegion::Border},    {216, 100, CanvasRegion::Border},
      {616, 100, CanvasRegion::Border},  {0, 30, CanvasRegion::Border},
      {1, 30, CanvasRegion::Names},      {215, 520, CanvasRegion::Names},
      {217, 30, CanvasRegion::Track},    {615, 520, CanvasRegion::Track},
      {616, 29, CanvasRegion::Outside},  {0, 521, CanvasRegion::Outside},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(canvasRegionAt(state, 20 + c.dx, 10 + c.dy), c.region)
        << "dx " << c.dx << " dy " << c.dy;
  }
  // Far-off pointers do not wrap into the canvas.
  constexpr int32_t lowest = std::numeric_limits<int32_t>::min();
  // In 32 bits this difference would wrap to 1, a column among the names.
  EXPECT_EQ(canvasRegionAt(canvasAt(std::numeric_limits<int32_t>::max(), 0), lowest, 100),
            CanvasRegion::Outside);
}

TEST(CanvasGeometry, TheRowUnderThePointerStopsAtTheLastItem) {
  EditorState state = canvasAt(20, 10);
  state.scene.itemCount = 50;
  state.scene.trackCount = state.scene.itemCount;
  state.panel.firstRow = 3;
  struct Case {
    int32_t dy, row;
  };
  // Rows are 14 pixels high from 30 down: 519 is 489 pixels in, 34 whole rows, and 34 + 3 is 37.
  for (const Case& c : std::vector<Case>{{30, 3}, {43, 3}, {44, 4}, {519, 37}, {520, 38}}) {
    EXPECT_EQ(displayRowAt(state, 10 + c.dy), c.row) << "dy " << c.dy;
  }
  state.scene.itemCount = 10;
  state.scene.trackCount = state.scene.itemCount;
  EXPECT_EQ(displayRowAt(state, 10 + 520), 9);
  // Row 4 is one row below firstRow, hence a single 14.
  EXPECT_EQ(rowCentreY(state, 4), 10 + 37 + 14);
  state.scene.itemCount = 0;
  state.scene.trackCount = state.scene.itemCount;
  EXPECT_EQ(displayRowAt(state, 100), -1);
}

TEST(CanvasGeometry, FrameToXAndBackAgree) {
  EditorState state = canvasAt(20, 10);
  state.panel.viewStart = -7;
  state.panel.viewSpan = 60;
  state.panel.pixelsPerFrame = 400.0 / 60;
  // The track starts 216 pixels right of the canvas's origin: 20 + 216.
  EXPECT_EQ(frameToX(state, -7), 236);
  EXPECT_EQ(frameToX(state, 53), 636);
  EXPECT_EQ(frameToX(state, 8), 236 + 100);  // 15 frames of 6.67 pixels
  EXPECT_EQ(frameToX(state, 9), 236 + 106);  // 106.67, cut toward zero
  // A frame far outside the view stays a coordinate, not an undefined conversion.
  EXPECT_EQ(frameToX(state, std::numeric_limits<int32_t>::max()),
            std::numeric_limits<int32_t>::max());
}

TEST(CanvasGeometry, WiderSumsStopAtTheEndsOfTheRange) {
  constexpr int64_t highest = std::numeric_limits<int32_t>::max();
  constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(clampedFrame(highest + 1), highest);
  EXPECT_EQ(clampedFrame(lowest - 1), lowest);
  EXPECT_EQ(clampedFrame(-5), -5);
  EXPECT_EQ(truncateToWhole(-2.9), -2);
  // The limit lies just inside the 64-bit range, where converting 1e300 directly would be
  // undefined.
  EXPECT_EQ(truncateToWhole(1e300), int64_t{9'000'000'000'000'000'000});
  EXPECT_EQ(truncateToWhole(std::numeric_limits<double>::quiet_NaN()), 0);
}

}  // namespace
