/*
 * Runs updateView on an open main panel and checks what it derives from the view's span and the
 * scene's last frame: the ruler step, the scale, the frame slider's maximum and the view's start.
 * Each test walks a table within one session, so a case sets its inputs again before the call.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "main_panel_session.h"
#include "panel/sliders.h"
#include "panel/view.h"

namespace {

using paneltest::MainPanelSession;

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();

class UpdateViewTest : public ::testing::Test, protected MainPanelSession {
 protected:
  void SetUp() override { scene.addItems(1); }
};

TEST_F(UpdateViewTest, TheRulerStepFollowsTheScale) {
  struct Case {
    int32_t span, spanAfter, tickStep;
  };
  // The spans sit on both sides of each change of step: 133 frames still get a step of 1, and 134
  // get 10. The first case is below the smallest span, so 20 is raised to 30 and the scale becomes
  // 400 / 30.
  const std::vector<Case> cases = {
      {20, 30, 1},                  {133, 133, 1},
      {134, 134, 10},               {800, 800, 10},
      {801, 801, 100},              {4000, 4000, 100},
      {4001, 4001, 1000},           {400000, 400000, 1000},
      {400001, 400001, 10000},      {4000000, 4000000, 10000},
      {4000001, 4000001, 100000},   {40000000, 40000000, 100000},
      {40000001, 40000001, 1000000}, {400000000, 400000000, 1000000},
      {400000001, 400000001, 10000000}, {kLargest, kLargest, 10000000},
  };
  open([&] {
    for (const Case& c : cases) {
      state.panel.viewSpan = c.span;
      updateView(state);
      EXPECT_EQ(state.panel.viewSpan, c.spanAfter) << c.span;
      EXPECT_EQ(state.panel.tickStep, c.tickStep) << c.span;
      EXPECT_DOUBLE_EQ(state.panel.pixelsPerFrame, 400.0 / c.spanAfter);
    }
  });
}

TEST_F(UpdateViewTest, TheFrameSliderReachesTheLastFramesView) {
  struct Case {
    int32_t lastFrame, span, maximum, viewStartAfter;
  };
  // The maximums equal lastFrame - span + 1 rounded up to a multiple of ten, or 0 if that is not
  // positive: 125 - 60 + 1 = 66 gives 70, and 60 - 60 + 1 = 1 gives 10.
  const std::vector<Case> cases = {
      {125, 60, 70, 17},
      {60, 60, 10, 17},
      {59, 60, 0, 0},  // the whole scene in view: back to its start
      {kLargest, 30, 2147483620, 17},
      {kLargest, kLargest, 10, 17},
      {-5, 30, 0, 0},
  };
  open([&] {
    for (const Case& c : cases) {
      state.scene.lastFrame = c.lastFrame;
      state.panel.viewSpan = c.span;
      // Set for every case, because one with a maximum of 0 moves the start back to 0.
      state.panel.viewStart = 17;  // above some of the maximums: left there
      updateView(state);
      EXPECT_EQ(frameSlider().rangeMax, c.maximum) << c.lastFrame << " " << c.span;
      EXPECT_EQ(state.panel.viewStart, c.viewStartAfter) << c.lastFrame << " " << c.span;
    }
    EXPECT_EQ(canvasDraws().redraws, 0);  // its callers redraw
  });
  // Rounded up past the largest frame, the maximum stops there instead of wrapping.
  EXPECT_EQ(frameSliderMaximum(kLargest, 0), kLargest);
}

}  // namespace
