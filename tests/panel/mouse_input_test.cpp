#include "panel/mouse_input.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "main_panel_session.h"

namespace {

using paneltest::kCanvasX;
using paneltest::kCanvasY;
using paneltest::MainPanelSession;
using paneltest::rowCentre;

constexpr int32_t kTrackX = kCanvasX + 216;

class MouseInputTest : public ::testing::Test, protected MainPanelSession {
 protected:
  // Five items shown in the display order 0, 2, 4, 1, 3.
  void SetUp() override {
    scene.addItems(5);
    scene.attach(state, {0, 2, 4, 1, 3});
  }

  std::vector<int32_t> selectedItems() const {
    std::vector<int32_t> items;
    for (int32_t i = 0; i < state.itemCount; ++i) {
      if (state.itemSelected[i]) items.push_back(i);
    }
    return items;
  }
};

TEST_F(MouseInputTest, APressActsByTheRegionUnderItAndAlwaysRedraws) {
  struct Case {
    int32_t dx, dy;
    int32_t currentItem;  // after the press, from item 0
    bool bandStarted;
  };
  const std::vector<Case> cases = {
      {1, 30 + 14 * 2, 4, false},    // the name area: row 2 shows item 4
      {215, 520, 3, false},          // below the last item's row: the last item
      {217, 30, 0, true},            // the track area
      {615, 520, 0, true},
      {0, 100, 0, false},            // the borders between the areas
      {216, 100, 0, false},
      {616, 100, 0, false},
      {100, 29, 0, false},           // the ruler strip
      {-5, 100, 0, false},           // outside the canvas
  };
  open([&] {
    for (const Case& c : cases) {
      state.currentItem = 0;
      state.mouseFlags = 0;
      forgetRedraws();
      press(kCanvasX + c.dx, kCanvasY + c.dy);
      EXPECT_EQ(state.currentItem, c.currentItem) << "dx " << c.dx << " dy " << c.dy;
      EXPECT_EQ(state.mouseFlags == BandStarted, c.bandStarted) << "dx " << c.dx << " dy " << c.dy;
      EXPECT_EQ(canvasDraws().redraws, 1);
      EXPECT_EQ(canvasDraws().lastMode, DrawModeRedraw);
    }
  });
}

TEST_F(MouseInputTest, MultiModePicksPlainRunsAndToggles) {
  struct Step {
    int32_t row;
    int32_t modifiers;
    std::vector<int32_t> selected;  // item indexes afterwards
    int32_t anchorItem;
  };
  // Rows show the items 0, 2, 4, 1, 3; the anchor starts at item 0, alone selected.
  const std::vector<Step> steps = {
      {2, 0, {4}, 4},                         // plain: only the item of the row
      {4, KL_MOUSE_SHIFT, {1, 3, 4}, 4},      // a run down from the anchor's row
      {0, KL_MOUSE_SHIFT, {0, 1, 2, 3, 4}, 4},  // and up: earlier picks stay
      {3, KL_MOUSE_CTRL, {0, 2, 3, 4}, 1},    // a toggle takes one out and anchors there
      {3, KL_MOUSE_CTRL, {0, 1, 2, 3, 4}, 1}, // and puts it back
      {1, 0, {2}, 2},
      {1, KL_MOUSE_CTRL, {2}, 2},             // the only selected item stays selected
      {4, KL_MOUSE_CTRL | KL_MOUSE_SHIFT, {1, 2, 3, 4}, 2},  // both: a run
  };
  state.selectionMode = SelectionMulti;
  state.itemSelected[0] = 1;
  open([&] {
    for (const Step& step : steps) {
      press(kCanvasX + 100, rowCentre(step.row), step.modifiers);
      EXPECT_EQ(selectedItems(), step.selected) << "row " << step.row;
      EXPECT_EQ(state.selectedCount, static_cast<int32_t>(step.selected.size()));
      EXPECT_EQ(state.anchorItem, step.anchorItem);
    }
  });
}

TEST_F(MouseInputTest, ABandFollowsThePointerInsideTheTrackAndEndsAtTheRelease) {
  open([&] {
    press(kTrackX + 50, rowCentre(1), KL_MOUSE_SHIFT);
    EXPECT_EQ(state.mouseFlags, BandStarted | markAdd);
    EXPECT_EQ(state.bandX0, kTrackX + 50);
    EXPECT_EQ(state.bandY1, rowCentre(1));

    forgetRedraws();
    move(kCanvasX + 700, kCanvasY + 600);  // past the track's right and the rows' bottom
    EXPECT_EQ(state.mouseFlags, BandStarted | BandDragged | markAdd);
    EXPECT_EQ(state.bandX1, kCanvasX + 616);
    EXPECT_EQ(state.bandY1, kCanvasY + 520);
    move(kCanvasX + 3, kCanvasY + 2);  // past its left and above the rows
    EXPECT_EQ(state.bandX1, kCanvasX + 216);
    EXPECT_EQ(state.bandY1, kCanvasY + 30);
    EXPECT_EQ(state.bandX0, kTrackX + 50);
    EXPECT_EQ(canvasDraws().redraws, 2);
    EXPECT_EQ(canvasDraws().lastMode, DrawModeRedraw);

    release(kCanvasX + 3, kCanvasY + 2);
    EXPECT_EQ(state.mouseFlags, 0);
    EXPECT_EQ(canvasDraws().redraws, 3);
    EXPECT_EQ(canvasDraws().lastMode, DrawModeDraw);

    // With no band, a release and a move change nothing and draw nothing.
    release(kTrackX + 10, rowCentre(0));
    move(kTrackX + 10, rowCentre(0));
    EXPECT_EQ(canvasDraws().redraws, 3);
    EXPECT_EQ(state.bandX1, kCanvasX + 216);
  });
}

TEST_F(MouseInputTest, APressDuringABandStartsItAfreshOnlyInTheTrack) {
  open([&] {
    press(kTrackX + 50, rowCentre(1), KL_MOUSE_CTRL);
    EXPECT_EQ(state.mouseFlags, BandStarted | markRemove);
    move(kTrackX + 80, rowCentre(3));
    press(kCanvasX + 100, rowCentre(2));  // a pick in the name area leaves the band as it is
    EXPECT_EQ(state.mouseFlags, BandStarted | BandDragged | markRemove);
    EXPECT_EQ(state.currentItem, 4);
    press(kCanvasX + 800, rowCentre(2));  // so does a press outside
    EXPECT_EQ(state.mouseFlags, BandStarted | BandDragged | markRemove);
    press(kTrackX + 20, rowCentre(0));  // a press in the track starts a new band, a click so far
    EXPECT_EQ(state.mouseFlags, BandStarted);
    EXPECT_EQ(state.bandX0, kTrackX + 20);
    EXPECT_EQ(state.bandX1, kTrackX + 20);
    EXPECT_EQ(state.bandY0, rowCentre(0));
  });
}

TEST(MouseFrames, AClickMarksTheFrameAfterTheWholeFramesLeftOfIt) {
  EditorState state{};
  initEditorState(state);
  state.canvasX = kCanvasX;
  state.viewSpan = 40;
  state.pixelsPerFrame = 10.0;
  for (int32_t dx = 306; dx <= 315; ++dx) EXPECT_EQ(clickedFrame(state, kCanvasX + dx), 10) << dx;
  for (int32_t dx = 316; dx <= 325; ++dx) EXPECT_EQ(clickedFrame(state, kCanvasX + dx), 11) << dx;
  state.viewStart = std::numeric_limits<int32_t>::max() - 2;
  EXPECT_EQ(clickedFrame(state, kCanvasX + 400), std::numeric_limits<int32_t>::max());
}

TEST(MouseFrames, TheBandsFrameRange) {
  struct Case {
    int32_t viewStart, dx0, dx1;
    int32_t low, high;
  };
  const std::vector<Case> cases = {
      {0, 235, 266, 2, 5},    // frames 1 and 5 under the ends: the lower one is left out
      {0, 266, 235, 2, 5},    // dragged to the left: the same
      {0, 251, 259, 4, 4},
      {0, 251, 253, 3, 3},    // narrower than a frame: that frame
      {0, 217, 245, 0, 2},    // from frame 0: 0 stays the lower end
      {-10, 217, 245, -9, -8},
      {std::numeric_limits<int32_t>::max() - 10, 217, 616,  // the far end stops at the largest
       std::numeric_limits<int32_t>::max() - 9, std::numeric_limits<int32_t>::max()},
  };
  EditorState state{};
  initEditorState(state);
  state.canvasX = kCanvasX;
  state.viewSpan = 40;
  state.pixelsPerFrame = 10.0;
  for (const Case& c : cases) {
    state.viewStart = c.viewStart;
    state.bandX0 = kCanvasX + c.dx0;
    state.bandX1 = kCanvasX + c.dx1;
    const FrameRange range = bandFrameRange(state);
    EXPECT_EQ(range.low, c.low) << c.dx0 << " to " << c.dx1;
    EXPECT_EQ(range.high, c.high) << c.dx0 << " to " << c.dx1;
  }
}

}  // namespace
