// The marks that the main panel's mouse sets: a click on a key, the rubber band with and
// without its qualifiers, and the picks in the name column that clear marks, in process against
// the stand-in host. The canvas's origin is (0, 0) here: row r's centre line is at y 37 + 14 r,
// and with 40 frames in view frame f stands at x 216 + 10 f.
#include <gtest/gtest.h>

#include <vector>

#include "edit/selection.h"
#include "editing_host.h"
#include "panel/mouse_input.h"
#include "panel/view.h"

namespace {

using edittest::EditingHost;
using Frames = std::vector<int32_t>;

constexpr int32_t kRow0 = 37;
constexpr int32_t kRow1 = 51;

// The x of a click that marks frame f: the click counts one frame past the whole frames left
// of it.
constexpr int32_t clickX(int32_t frame) { return 216 + 10 * frame - 5; }
// The x of the frame under a band's corner.
constexpr int32_t bandX(int32_t frame) { return 216 + 10 * frame + 5; }

class MouseMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    host.addItems({{{0}, {10}, {20, true}, {30}}, {{0}, {10, true}, {20}}});
    host.state.viewSpan = 40;
    host.state.lastFrame = 1000;
    updateView(host.state);
  }
  void press(int32_t x, int32_t y, int32_t modifiers = 0) {
    onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN | modifiers, x, y);
  }
  void release(int32_t x, int32_t y) { onMouseButton(nullptr, &host.state, 0, x, y); }
  void move(int32_t x, int32_t y) { onMouseMove(nullptr, &host.state, 0, x, y); }
  void click(int32_t x, int32_t y, int32_t modifiers = 0) {
    press(x, y, modifiers);
    release(x, y);
  }

  EditingHost host;
};

TEST_F(MouseMarks, AClickMarksTheKeyUnderItWithinAPixelOfTheRowsCentre) {
  struct Case {
    int32_t x, y, modifiers;
    Frames marked;  // of item 0, whose key at 20 starts marked
  };
  const std::vector<Case> cases = {
      {clickX(10), kRow0, 0, {10}},
      {clickX(10), kRow0 - 1, 0, {10}},
      {clickX(10), kRow0 + 1, 0, {10}},
      {clickX(10), kRow0 - 2, 0, {20}},  // too far from the centre line: nothing changes
      {clickX(10), kRow0 + 2, 0, {20}},
      {clickX(10) + 10, kRow0, 0, {}},    // frame 11: no key there, and the others unmarked
      {clickX(10), kRow0, KL_MOUSE_SHIFT, {10, 20}},  // added
      {clickX(20), kRow0, KL_MOUSE_CTRL, {}},          // taken away
      {clickX(10), kRow1, 0, {20}},  // the row of an item that is not highlighted
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " " << c.modifiers);
    host.state.currentItem = 0;
    markKeys(host.state, 20, 20, 0);
    click(c.x, c.y, c.modifiers);
    EXPECT_EQ(host.markedFrames(0), c.marked);
    EXPECT_EQ(host.markedFrames(1), Frames{10});
    EXPECT_EQ(host.state.mouseFlags, 0);
  }
}

TEST_F(MouseMarks, ADragMarksWhileMovingAndItsReleaseMarksNothing) {
  press(bandX(10) - 10, kRow0);  // frame 9
  move(bandX(10) - 10, kRow0);   // a band within one frame: the keys at 9, none
  EXPECT_EQ(host.markedFrames(0), Frames{});
  release(clickX(10), kRow0);    // where a click would mark the key at 10
  EXPECT_EQ(host.markedFrames(0), Frames{});

  press(bandX(0), kRow0 - 5);
  move(bandX(20), kRow0 + 5);  // from frame 0: 0 stays the lower end
  EXPECT_EQ(host.markedFrames(0), (Frames{0, 10, 20}));
  move(bandX(10), kRow0 + 5);  // shrunk: made anew
  EXPECT_EQ(host.markedFrames(0), (Frames{0, 10}));
  release(bandX(10), kRow0 + 5);
  EXPECT_EQ(host.markedFrames(0), (Frames{0, 10}));
}

TEST_F(MouseMarks, QualifiedBandsAccumulateTheirMarks) {
  press(bandX(5), kRow0, KL_MOUSE_SHIFT);
  move(bandX(30), kRow0);  // frames 6 to 30 added to the mark at 20
  move(bandX(12), kRow0);  // shrinking does not take them away
  release(bandX(12), kRow0);
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20, 30}));

  press(bandX(15), kRow0, KL_MOUSE_CTRL);
  move(bandX(25), kRow0);  // frames 16 to 25 unmarked
  move(bandX(18), kRow0);
  release(bandX(18), kRow0);
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 30}));
  EXPECT_EQ(host.state.mouseFlags, 0);
}

TEST_F(MouseMarks, InMultiModeABandReachesTheSelectedItemsWhoseCentreLinesItSpans) {
  host.state.selectionMode = SelectionMulti;
  host.state.itemSelected[0] = 1;
  host.state.itemSelected[1] = 1;
  host.state.selectedCount = 2;
  press(bandX(5), kRow0 - 3);
  move(bandX(25), kRow0 + 3);  // row 0 only: item 1's mark is cleared
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20}));
  EXPECT_EQ(host.markedFrames(1), Frames{});
  move(bandX(15), kRow1);  // both rows
  EXPECT_EQ(host.markedFrames(0), Frames{10});
  EXPECT_EQ(host.markedFrames(1), Frames{10});
  release(bandX(15), kRow1);
}

TEST_F(MouseMarks, PicksInTheNameColumnClearTheMarksOfTheItemsHighlightedBefore) {
  click(100, kRow0);  // ONE mode, the current item itself: its marks go, it stays current
  EXPECT_EQ(host.state.currentItem, 0);
  EXPECT_EQ(host.markedFrames(0), Frames{});
  markKeys(host.state, 20, 20, 0);
  click(100, kRow1);
  EXPECT_EQ(host.state.currentItem, 1);
  EXPECT_EQ(host.markedFrames(0), Frames{});
  EXPECT_EQ(host.markedFrames(1), Frames{10});  // not highlighted before: kept

  host.state.selectionMode = SelectionMulti;
  host.state.itemSelected[1] = 1;
  host.state.anchorItem = 1;
  click(100, kRow0, KL_MOUSE_CTRL);  // a toggle adds to the selection and keeps the marks
  EXPECT_EQ(host.markedFrames(1), Frames{10});
  click(100, kRow0);  // a plain pick clears the marks of every item selected so far
  EXPECT_EQ(host.markedFrames(1), Frames{});
}

}  // namespace
