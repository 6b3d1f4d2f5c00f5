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
    for (int32_t i = 0; i < state.scene.trackCount; ++i) {
      if (state.scene.itemSelected[i]) items.push_back(i);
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
      state.scene.currentItem = 0;
      state.panel.mouseFlags = 0;
      forgetRedraws();
      press(kCanvasX + c.dx, kCanvasY + c.dy);
      EXPECT_EQ(state.scene.currentItem, c.currentItem) << "dx " << c.dx << " dy " << c.dy;
      EXPECT_EQ(state.panel.mouseFlags == BandStarted, c.bandStarted)
          << "dx " << c.dx << " dy " << c.dy;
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
  state.scene.selectionMode = SelectionMulti;
  state.scene.itemSelected[0] = 1;
  open([&] {
    for (const Step& step : steps) {
      press(kCanvasX + 100, rowCentre(step.row), step.modifiers);
      EXPECT_EQ(selectedItems(), step.selected) << "row " << step.row;
      EXPECT_EQ(state.scene.selectedCount, static_cast<int32_t>(step.selected.size()));
      EXPECT_EQ(state.scene.anchorItem, step.anchorItem);
    }
  });
}

TEST_F(MouseInputTest, ABandFollowsThePointerInsideTheTrackAndEndsAtTheRelease) {
  open([&] {
    press(kTrackX + 50, rowCentre(1), KL_MOUSE_SHIFT);
    EXPECT_EQ(state.panel.mouseFlags, BandStarted | markAdd);
    EXPECT_EQ(state.panel.bandX0, kTrackX + 50);
    EXPECT_EQ(state.panel.bandY1, rowCentre(1));

    forgetRedraws();
    move(kCanvasX + 700, kCanvasY + 600);  // past the track's right and the rows' bottom
    EXPECT_EQ(state.panel.mouseFlags, BandStarted | BandDragged | markAdd);
    EXPECT_EQ(state.panel.bandX1, kCanvasX + 616);
    EXPECT_EQ(state.panel.bandY1, kCanvasY + 520);
    move(kCanvasX + 3, kCanvasY + 2);  // past its left and above the rows
    EXPECT_EQ(state.panel.bandX1, kCanvasX + 216);
    EXPECT_EQ(state.panel.bandY1, kCanvasY + 30);
    EXPECT_EQ(state.panel.bandX0, kTrackX + 50);
    EXPECT_EQ(canvasDraws().redraws, 2);
    EXPECT_EQ(canvasDraws().lastMode, DrawModeRedraw);

    release(kCanvasX + 3, kCanvasY + 2);
    EXPECT_EQ(state.panel.mouseFlags, 0);
    EXPECT_EQ(canvasDraws().redraws, 3);
    EXPECT_EQ(canvasDraws().lastMode, DrawModeDraw);

    // With no band, a release and a move change nothing and draw nothing.
    release(kTrackX + 10, rowCentre(0));
    move(kTrackX + 10, rowCentre(0));
    EXPECT_EQ(canvasDraws().redraws, 3);
    EXPECT_EQ(state.panel.bandX1, kCanvasX + 216);
  });
}

TEST_F(MouseInputTest, APressDuringABandStartsItAfreshOnlyInTheTrack) {
  open([&] {
    press(kTrackX + 50, rowCentre(1), KL_MOUSE_CTRL);
    EXPECT_EQ(state.panel.mouseFlags, BandStarted | markRemove);
    move(kTrackX + 80, rowCentre(3));
    press(kCanvasX + 100, rowCentre(2));  // a pick in the name area leaves the band as it is
    EXPECT_EQ(state.panel.mouseFlags, BandStarted | BandDragged | markRemove);
    EXPECT_EQ(state.scene.currentItem, 4);
    press(kCanvasX + 800, rowCentre(2));  // so does a press outside
    EXPECT_EQ(state.panel.mouseFlags, BandStarted | BandDragged | markRemove);
    press(kTrackX + 20, rowCentre(0));  // a press in the track starts a new band, a click so far
    EXPECT_EQ(state.panel.mouseFlags, BandStarted);
    EXPECT_EQ(state.panel.bandX0, kTrackX + 20);
    EXPECT_EQ(state.panel.bandX1, kTrackX + 20);
    EXPECT_EQ(state.panel.bandY0, rowCentre(0));
  });
}

// The view of the track at a scale: `pixelsPerFrame` with the span it comes from, as the view
// sets them, from `viewStart`.
struct Scale {
  double pixelsPerFrame;
  int32_t viewSpan;
};
constexpr Scale kTens{10.0, 40};
constexpr Scale kFirstView{400.0 / 60.0, 60};
constexpr Scale kPixels{1.0, 400};
constexpr Scale kHundredths{0.01, 40000};

EditorState trackAt(const Scale& scale, int32_t viewStart) {
  EditorState state{};
  initEditorState(state);
  state.panel.canvasX = kCanvasX;
  state.panel.viewSpan = scale.viewSpan;
  state.panel.pixelsPerFrame = scale.pixelsPerFrame;
  state.panel.viewStart = viewStart;
  return state;
}

// A click marks the keys drawn at most 2 pixels either side of the pointer. d is the pointer's
// offset from the track's left edge; frame f is drawn at trunc(f x pixelsPerFrame) there.
TEST(MouseFrames, AClickTakesTheFramesDrawnWithinTwoPixels) {
  struct Case {
    Scale scale;
    int32_t viewStart, d;
    int32_t low, high;  // low > high: no frame
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  const std::vector<Case> cases = {
      // 10 pixels a frame: frame 10 is drawn at 100.
      {kTens, 0, 100, 10, 10},  // on the key
      {kTens, 0, 102, 10, 10},  // 2 pixels right and left of it
      {kTens, 0, 98, 10, 10},
      {kTens, 0, 103, 11, 10},  // 3 pixels away: nothing
      {kTens, 0, 97, 10, 9},
      {kTens, 0, 105, 11, 10},  // between two frames
      {kTens, 0, 0, 0, 0},      // the track's two ends
      {kTens, 0, 400, 40, 40},
      // The first view, 60 frames: frame 10 at 66, 11 at 73.
      {kFirstView, 0, 66, 10, 10},
      {kFirstView, 0, 68, 10, 10},
      {kFirstView, 0, 64, 10, 10},
      {kFirstView, 0, 69, 11, 10},
      {kFirstView, 0, 63, 10, 9},
      {kFirstView, 0, 70, 11, 10},
      {kFirstView, 0, 0, 0, 0},
      {kFirstView, 0, 400, 60, 60},
      // A pixel a frame: five frames; none past the last one drawn.
      {kPixels, 0, 100, 98, 102},
      {kPixels, 0, 0, 0, 2},
      {kPixels, 0, 400, 398, 400},
      // A hundredth of a pixel a frame: a hundred frames share each pixel.
      {kHundredths, 0, 100, 9800, 10299},
      {kHundredths, 0, 0, 0, 299},
      {kHundredths, 0, 400, 39800, 40000},
      // Views that begin before frame 0: the ranges that would mean "unmark all" and "mark
      // all" are ranges like any other.
      {kTens, -1, 0, -1, -1},
      {kTens, -1, 3, 0, -1},
      {kPixels, -3, 2, -3, 1},
      // Frames past the largest stop there.
      {kTens, kMax - 2, 400, kMax, kMax},
  };
  for (const Case& c : cases) {
    const EditorState state = trackAt(c.scale, c.viewStart);
    const FrameRange range = clickFrameRange(state, kTrackX + c.d);
    EXPECT_EQ(range.low, c.low) << c.scale.viewSpan << " frames from " << c.viewStart << ", d " << c.d;
    EXPECT_EQ(range.high, c.high) << c.scale.viewSpan << " frames from " << c.viewStart << ", d " << c.d;
  }
}

// A band takes the frames drawn inside it, its two edges included, dragged either way.
TEST(MouseFrames, ABandTakesTheFramesDrawnInsideItsEdges) {
  struct Case {
    Scale scale;
    int32_t viewStart, d0, d1;
    int32_t low, high;
  };
  const std::vector<Case> cases = {
      {kTens, 0, 10, 50, 1, 5},  // edges on the keys at 1 and 5
      {kTens, 0, 50, 10, 1, 5},  // dragged to the left
      {kTens, 0, 8, 52, 1, 5},   // edges just outside them
      {kTens, 0, 12, 48, 2, 4},  // just inside: those two are left out
      {kTens, 0, 10, 10, 1, 1},  // no width, on a key
      {kTens, 0, 15, 15, 2, 1},  // no width, between two: nothing
      {kTens, 0, 0, 20, 0, 2},   // reaching the track's left end
      {kTens, 0, 380, 400, 38, 40},  // and its right end
      {kFirstView, 0, 66, 66, 10, 10},
      {kFirstView, 0, 64, 68, 10, 10},
      {kFirstView, 0, 67, 72, 11, 10},
      {kFirstView, 0, 0, 400, 0, 60},
      {kPixels, 0, 100, 100, 100, 100},
      {kPixels, 0, 0, 400, 0, 400},
      {kHundredths, 0, 100, 100, 10000, 10099},
      {kHundredths, 0, 98, 102, 9800, 10299},
      {kHundredths, 0, 0, 400, 0, 40000},
      {kTens, -1, 0, 0, -1, -1},
      {kTens, -1, 1, 5, 0, -1},
  };
  for (const Case& c : cases) {
    EditorState state = trackAt(c.scale, c.viewStart);
    state.panel.bandX0 = kTrackX + c.d0;
    state.panel.bandX1 = kTrackX + c.d1;
    const FrameRange range = bandFrameRange(state);
    EXPECT_EQ(range.low, c.low) << c.scale.viewSpan << " frames, " << c.d0 << " to " << c.d1;
    EXPECT_EQ(range.high, c.high) << c.scale.viewSpan << " frames, " << c.d0 << " to " << c.d1;
  }
}

}  // namespace
