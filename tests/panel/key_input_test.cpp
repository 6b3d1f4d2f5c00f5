#include "panel/key_input.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "main_panel_session.h"

namespace {

using paneltest::MainPanelSession;

constexpr int32_t kLargest = std::numeric_limits<int32_t>::max();
constexpr int32_t kLowest = std::numeric_limits<int32_t>::min();

class KeyInputTest : public ::testing::Test, protected MainPanelSession {};

TEST_F(KeyInputTest, ZoomKeysStepTheSpanWithinItsLimitsAndRedraw) {
  struct Case {
    int32_t key, span, zoomStep, spanAfter, tickStep;
  };
  const std::vector<Case> cases = {
      {'.', 40, 10, 30, 1},
      {'.', 35, 10, 30, 1},     // never below 30
      {'.', 200, 10, 190, 10},
      {',', 30, 10, 40, 1},
      {',', 795, 10, 805, 100},
      {',', kLargest - 5, 10, kLargest, 10000000},  // stops at the largest span, not wrapping
      {',', kLargest, 1000, kLargest, 10000000},
      {0x7002C, 30, 5, 35, 1},  // only the low 16 bits of the code count
  };
  scene.addItems(1);
  state.scene.lastFrame = 1000;
  open([&] {
    for (const Case& c : cases) {
      state.panel.viewSpan = c.span;
      state.panel.zoomStep = c.zoomStep;
      forgetRedraws();
      key(c.key);
      EXPECT_EQ(state.panel.viewSpan, c.spanAfter) << c.span;
      EXPECT_EQ(state.panel.tickStep, c.tickStep) << c.span;
      EXPECT_EQ(frameSlider().rangeMax, c.spanAfter > 1000 ? 0 : (1000 - c.spanAfter) / 10 * 10 + 10);
      EXPECT_EQ(canvasDraws().redraws, 1);
    }
  });
}

TEST_F(KeyInputTest, LeftAndRightStepTheViewWithinTheSlidersRange) {
  struct Case {
    int32_t key, viewStart, viewStartAfter;
    bool redraws;
  };
  const std::vector<Case> cases = {
      {KeyLeft, 0, 0, false},
      {KeyLeft, 5, 4, true},
      {KeyLeft, -3, -4, true},  // Auto Scale can leave the view at a frame below 0
      {KeyLeft, kLowest, kLowest, true},
      {KeyRight, 69, 70, true},
      {KeyRight, 70, 70, false},  // at the slider's maximum
      {KeyRight, 90, 90, false},
  };
  scene.addItems(1);
  state.scene.lastFrame = 125;  // a slider maximum of 70 for the 60 frames in view
  open([&] {
    for (const Case& c : cases) {
      state.panel.viewStart = c.viewStart;
      frameSlider().integer = 1234;
      forgetRedraws();
      key(c.key);
      EXPECT_EQ(state.panel.viewStart, c.viewStartAfter) << c.viewStart;
      EXPECT_EQ(frameSlider().integer, c.redraws ? c.viewStartAfter : 1234) << c.viewStart;
      EXPECT_EQ(canvasDraws().redraws, c.redraws ? 1 : 0) << c.viewStart;
    }
  });
}

// Forty items shown in reverse index order, so that rows and indexes differ.
class ItemStepTest : public KeyInputTest {
 protected:
  void SetUp() override {
    scene.addItems(40);
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < 40; ++r) rows.push_back(39 - r);
    scene.attach(state, rows);
  }
  static int32_t itemAtRow(int32_t row) { return 39 - row; }
};

TEST_F(ItemStepTest, UpAndDownMoveTheCurrentItemAndScrollByOneRowAtTheEdges) {
  struct Case {
    int32_t key, fromRow, firstRow;
    int32_t toRow, firstRowAfter;
  };
  const std::vector<Case> cases = {
      {KeyUp, 0, 0, 0, 0},       // the first row: nothing to move to
      {KeyDown, 39, 5, 39, 5},   // the last row
      {KeyDown, 10, 0, 11, 0},
      {KeyDown, 34, 0, 35, 1},   // just below the rows shown: one row down
      {KeyUp, 5, 5, 4, 4},       // just above them: one row up
      {KeyUp, 30, 0, 29, 0},
      {KeyDown, 2, 5, 3, 5},     // a row far out of view stays out of view
      {KeyUp, 6, 5, 5, 5},       // onto the first row shown: no scroll
      {KeyDown, 33, 0, 34, 0},   // onto the last row shown: no scroll
  };
  open([&] {
    for (const Case& c : cases) {
      state.scene.currentItem = itemAtRow(c.fromRow);
      state.panel.firstRow = c.firstRow;
      rowSlider().integer = c.firstRow;
      forgetRedraws();
      key(c.key);
      EXPECT_EQ(state.scene.currentItem, itemAtRow(c.toRow)) << "from row " << c.fromRow;
      EXPECT_EQ(state.panel.firstRow, c.firstRowAfter) << "from row " << c.fromRow;
      EXPECT_EQ(rowSlider().integer, c.firstRowAfter);
      EXPECT_EQ(canvasDraws().redraws, 1);  // also at the ends, where the marks were cleared
    }
  });
}

TEST_F(ItemStepTest, InMultiModeAStepLeavesOneItemSelectedBesideTheAnchor) {
  state.scene.selectionMode = SelectionMulti;
  for (int32_t item : {3, 20, 21, 22}) state.scene.itemSelected[item] = 1;
  state.scene.selectedCount = 4;
  state.scene.anchorItem = 20;  // row 19
  state.scene.currentItem = 3;
  open([&] {
    key(KeyUp);
    EXPECT_EQ(state.scene.anchorItem, 21);
    EXPECT_EQ(state.scene.selectedCount, 1);
    for (int32_t item = 0; item < 40; ++item) {
      EXPECT_EQ(state.scene.itemSelected[item], item == 21 ? 1 : 0) << item;
    }
    key(KeyDown);
    key(KeyDown);
    EXPECT_EQ(state.scene.anchorItem, 19);
    EXPECT_EQ(state.scene.itemSelected[19], 1);
    EXPECT_EQ(state.scene.itemSelected[21], 0);
    EXPECT_EQ(state.scene.currentItem, 3);
  });
}

// Envelope rows are rows like any: Up and Down step through them in display order, and the
// row slider counts them.
TEST_F(KeyInputTest, UpAndDownStepThroughEnvelopeRows) {
  scene.addItems(35);
  scene.addEnvelope("   Fade", 0, 0, {});
  scene.addEnvelope("Zoom", -1, 7, {});
  std::vector<int32_t> rows{0, 35};
  for (int32_t item = 1; item < 35; ++item) rows.push_back(item);
  rows.push_back(36);
  scene.attach(state, rows);
  open([&] {
    EXPECT_EQ(rowSlider().rangeMax, 2);
    const std::vector<std::pair<int32_t, int32_t>> steps = {
        {KeyDown, 35}, {KeyDown, 1}, {KeyUp, 35}, {KeyUp, 0}};
    for (const auto& [code, current] : steps) {
      key(code);
      EXPECT_EQ(state.scene.currentItem, current);
    }
    state.scene.currentItem = 34;
    key(KeyDown);
    EXPECT_EQ(state.scene.currentItem, 36);
    EXPECT_EQ(state.panel.firstRow, 1);  // the scene's envelope, last, scrolled into view
  });
}

TEST_F(KeyInputTest, CodesWithoutABindingDoNothing) {
  scene.addItems(3);
  open([&] {
    const int32_t before = canvasDraws().redraws;
    for (int32_t code : std::vector<int32_t>{'x', 'A', 'q', 0x1002, 0x1014, 0x1021, 0, -1, 0x10000}) {
      key(code);
    }
    EXPECT_EQ(canvasDraws().redraws, before);
    EXPECT_EQ(panels.made.size(), 1u);  // no dialog was opened
    EXPECT_EQ(state.panel.viewSpan, 60);
    EXPECT_EQ(state.panel.viewStart, 0);
  });
}

}  // namespace
