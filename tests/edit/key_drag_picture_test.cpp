// The picture while marked keys are dragged: the moving keys of the rows acted on drawn at their
// frame plus the drag's offset, the others where they stand, and the offset in the header strip
// in place of the frame list in ONE mode and in MULTI mode's empty strip. The canvas's origin is
// (0, 0): row r's centre line is at y 37 + 14 r, and with 40 frames in view frame f stands at
// x 216 + 10 f.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editing_host.h"
#include "envelope_rows.h"
#include "hostapi/value_cells.h"
#include "panel/dope_sheet.h"
#include "panel/mouse_input.h"
#include "panel/view.h"
#include "panels/panel_records.h"
#include "pictures/picture_dump.h"
#include "state/key_index.h"

namespace {

using edittest::EditingHost;
using Lines = std::vector<std::string>;

constexpr int32_t frameX(int32_t frame) { return 216 + 10 * frame; }

// A key's cross and mark box as the picture draws them in a highlighted row.
Lines markedKeyAt(int32_t x, int32_t yc) {
  const std::string cx = std::to_string(x);
  return {"line 4100 " + cx + " " + std::to_string(yc - 3) + " " + cx + " " +
              std::to_string(yc + 3),
          "line 4100 " + std::to_string(x - 3) + " " + std::to_string(yc) + " " +
              std::to_string(x + 3) + " " + std::to_string(yc),
          "box 4105 " + std::to_string(x - 2) + " " + std::to_string(yc - 2) + " 4 4"};
}

class KeyDragPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    host.addItems(tracks());
    EditorState& state = host.state;
    state.panel.viewSpan = 40;
    state.scene.lastFrame = 1000;
    updateView(state);
    const ControlDescriptor slider{DescriptorSlider, {490, 0, 0}};
    state.panel.rowSlider =
        state.panels->addControl(state.panel.mainPanel, "VSlideControl", &slider, "");
    setControlCallback(state.panel.canvas, ControlDrawCallback, drawDopeSheet);
    setControlPointer(state.panel.canvas, ControlUserData, &state);
  }
  void TearDown() override { dropKeyIndex(host.state); }
  virtual std::vector<std::vector<edittest::KeySpec>> tracks() const {
    return {{{0}, {10}, {20, true}, {30}}, {{0, true}, {10, true}, {20}}};
  }

  // The canvas's picture as last drawn, one drawing call a line.
  Lines picture() const {
    Lines lines;
    for (const host::DrawCall& call : host::recordOf(host.state.panel.canvas).picture->calls) {
      lines.push_back(host::dumpLine(call));
    }
    return lines;
  }
  bool shows(const Lines& wanted) const {
    const Lines lines = picture();
    return std::search(lines.begin(), lines.end(), wanted.begin(), wanted.end()) != lines.end();
  }
  bool shows(const std::string& line) const { return shows(Lines{line}); }

  void dragTo(int32_t x0, int32_t x, int32_t y) {
    onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN, x0, y);
    onMouseMove(nullptr, &host.state, 0, x, y);
  }

  EditingHost host;
};

TEST_F(KeyDragPicture, InOneModeTheMovedKeyAndTheOffsetStandInTheirPlaces) {
  dragTo(frameX(20), frameX(24), 37);
  EXPECT_TRUE(shows(markedKeyAt(frameX(24), 37)));
  EXPECT_FALSE(shows("line 4100 416 34 416 40"));  // nothing left at frame 20
  EXPECT_TRUE(shows("text 4100 0 0 \"\""));        // the current item's name stays
  EXPECT_TRUE(shows("text 4100 0 14 \"Move : +4\""));
  EXPECT_FALSE(shows("text 4100 0 14 \"Frame : 20/\""));
  // Item 1 is not acted on: its marked keys stay where they stand.
  EXPECT_TRUE(shows("line 4106 316 48 316 54"));

  onMouseMove(nullptr, &host.state, 0, frameX(8), 37);
  EXPECT_TRUE(shows(markedKeyAt(frameX(8), 37)));  // passing the key at 10, drawn after it
  EXPECT_TRUE(shows("text 4100 0 14 \"Move : -12\""));

  onMouseButton(nullptr, &host.state, 0, frameX(8), 37);  // the drag is over: the key moved
  EXPECT_TRUE(shows("text 4100 0 14 \"Frame : 8/\""));
}

TEST_F(KeyDragPicture, InMultiModeEverySelectedRowsMovingKeysMoveAndTheEmptyStripShowsTheOffset) {
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[0] = host.state.scene.itemSelected[1] = 1;
  host.state.scene.selectedCount = 2;
  dragTo(frameX(10), frameX(10), 51);
  EXPECT_TRUE(shows("text 4100 0 14 \"Move : +0\""));
  onMouseMove(nullptr, &host.state, 0, frameX(13), 51);
  EXPECT_TRUE(shows(markedKeyAt(frameX(23), 37)));
  EXPECT_TRUE(shows(markedKeyAt(frameX(13), 51)));
  EXPECT_TRUE(shows(markedKeyAt(frameX(0), 51)));  // frame 0 never moves
  EXPECT_TRUE(shows("text 4100 0 14 \"Move : +3\""));
  EXPECT_FALSE(shows("text 4100 0 0 \"\""));
}

// Pressed on an envelope's row lit with its item, the drag moves the marked keys of the item
// and of every envelope that follows it; a row not acted on keeps its keys in place.
class EnvelopeDragPicture : public KeyDragPicture {
 protected:
  void SetUp() override {
    KeyDragPicture::SetUp();
    edittest::makeEnvelopes(host.state, 2, {0, 0}, {0, 2, 3, 1});  // rows at 37, 51, 65, 79
  }
  std::vector<std::vector<edittest::KeySpec>> tracks() const override {
    return {{{0}, {10}, {20, true}, {30}}, {{0, true}, {10, true}, {20}}, {{5}, {15, true}},
            {{25, true}}};
  }
};

TEST_F(EnvelopeDragPicture, PressedOnAnEnvelopeRowTheMovingKeysOfEveryTrackActedOnMove) {
  dragTo(frameX(15), frameX(19), 51);
  EXPECT_TRUE(shows(markedKeyAt(frameX(24), 37)));
  EXPECT_TRUE(shows(markedKeyAt(frameX(19), 51)));
  EXPECT_TRUE(shows(markedKeyAt(frameX(29), 65)));
  EXPECT_TRUE(shows("line 4100 266 48 266 54"));   // envelope 2's unmarked key at 5 stays
  EXPECT_TRUE(shows("line 4106 316 76 316 82"));   // item 1 is not acted on
  EXPECT_TRUE(shows("text 4100 0 14 \"Move : +4\""));
  onMouseButton(nullptr, &host.state, 0, frameX(19), 51);  // released: they moved as drawn
  EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10, 24, 30}));
  EXPECT_EQ(host.frames(2), (std::vector<int32_t>{5, 19}));
  EXPECT_EQ(host.frames(3), (std::vector<int32_t>{29}));
  EXPECT_EQ(host.frames(1), (std::vector<int32_t>{0, 10, 20}));
}

// A moving key brought to the view's last frame has no right arm; one taken past it is not drawn.
TEST_F(KeyDragPicture, TheRightEdgeRuleUsesTheMovedFrame) {
  dragTo(frameX(20), frameX(40), 37);
  EXPECT_TRUE(shows("line 4100 613 37 616 37"));
  onMouseMove(nullptr, &host.state, 0, frameX(41), 37);
  EXPECT_FALSE(shows("box 4105 624 35 4 4"));
  EXPECT_TRUE(shows("text 4100 0 14 \"Move : +21\""));
}

}  // namespace
