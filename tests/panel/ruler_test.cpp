// The ruler visits only the frames that carry a tick; it must draw exactly what a walk over
// every frame of the view draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "main_panel_session.h"
#include "panel/view.h"

namespace {

using paneltest::kCanvasX;
using paneltest::kCanvasY;
using paneltest::MainPanelSession;

// Every frame of the view in turn, each tested for the three kinds of tick.
std::vector<std::string> rulerOfEveryFrame(const EditorState& s) {
  std::vector<std::string> lines;
  const int32_t top = kCanvasY + 30;
  const auto line = [&](int32_t c, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    lines.push_back("line " + std::to_string(c) + " " + std::to_string(x1) + " " +
                    std::to_string(y1) + " " + std::to_string(x2) + " " + std::to_string(y2));
  };
  const int64_t step = s.panel.tickStep;
  for (int64_t offset = 0; offset < s.panel.viewSpan; ++offset) {
    const int64_t f = s.panel.viewStart + offset;
    const int32_t x =
        kCanvasX + 216 + static_cast<int32_t>(std::trunc(offset * s.panel.pixelsPerFrame));
    if (f % (10 * step) == 0) {
      line(4100, x, top, x, top - 15);
      lines.push_back("text 4100 " + std::to_string(x) + " " + std::to_string(kCanvasY) + " \"" +
                      std::to_string(f) + "\"");
      line(4107, x, top, x, top + 490);
    } else if (f % (5 * step) == 0) {
      line(4100, x, top, x, top - 10);
    } else if (f % step == 0) {
      line(4100, x, top, x, top - 5);
    }
  }
  return lines;
}

// The part of the picture between the last line between rows and the name column's edge.
std::vector<std::string> rulerOf(const std::vector<std::string>& picture) {
  const auto after = std::find(picture.begin(), picture.end(), "line 4107 20 516 636 516");
  const auto before = std::find(picture.begin(), picture.end(), "line 4106 36 40 36 530");
  if (after == picture.end() || before < after) return {};
  return {after + 1, before};
}

class RulerTest : public ::testing::Test, protected MainPanelSession {};

TEST_F(RulerTest, DrawsWhatAWalkOverEveryFrameDraws) {
  struct Case {
    int32_t viewStart, viewSpan;
  };
  const std::vector<Case> cases = {
      {0, 60},      {-17, 60},     {7, 133},     {-3, 134},     {123, 800},
      {-999, 801},  {55, 4001},    {-12345, 9999}, {1, 400001},   {-7, 4000001},
      {std::numeric_limits<int32_t>::min(), 30},
      {std::numeric_limits<int32_t>::max() - 40, 30},  // the view runs past the largest frame
  };
  scene.addItems(1);
  state.scene.lastFrame = std::numeric_limits<int32_t>::max();
  open([&] {
    for (const Case& c : cases) {
      state.panel.viewSpan = c.viewSpan;
      updateView(state);
      state.panel.viewStart = c.viewStart;
      host::handleOf(canvas())->drawControl(host::handleOf(canvas()), DrawModeRedraw);
      const std::vector<std::string> drawn = rulerOf(fake::pictureOf(canvas()));
      EXPECT_FALSE(drawn.empty()) << c.viewStart << " " << c.viewSpan;
      EXPECT_EQ(drawn, rulerOfEveryFrame(state)) << c.viewStart << " " << c.viewSpan;
    }
  });
}

TEST_F(RulerTest, TheWidestViewDrawsAFewHundredTicks) {
  scene.addItems(1);
  open([&] {
    state.panel.viewSpan = std::numeric_limits<int32_t>::max();
    updateView(state);
    host::handleOf(canvas())->drawControl(host::handleOf(canvas()), DrawModeRedraw);
    const std::vector<std::string> drawn = rulerOf(fake::pictureOf(canvas()));
    EXPECT_EQ(drawn.size(), 215u + 2 * 22u);  // 215 ticks, 22 of them numbered with a long line
    EXPECT_EQ(drawn[1], "text 4100 236 10 \"0\"");
  });
}

}  // namespace
