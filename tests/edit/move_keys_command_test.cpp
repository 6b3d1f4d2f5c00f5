// The command "Move Keys": run by the keys "+", "=" and "-" with one frame and by the release of
// a drag of marked keys with the drag's offset, limited by the moving keys as they stand then;
// one undo step when a motion changed, and nothing at all (no redraw, no step) when the limit
// leaves no move. The canvas's origin is (0, 0): row 0's centre line is at y 37, and with 40
// frames in view frame f stands at x 216 + 10 f.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "edit/history.h"
#include "editing_host.h"
#include "panel/key_input.h"
#include "panel/mouse_input.h"
#include "panel/view.h"

namespace {

using edittest::EditingHost;
using edittest::KeySpec;
using Frames = std::vector<int32_t>;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kRow0 = 37;

constexpr int32_t frameX(int32_t frame) { return 216 + 10 * frame; }

std::size_t undoSteps(const EditorState& state) {
  return state.history == nullptr ? 0 : state.history->undo.size();
}

struct ItemKeys {
  std::vector<KeySpec> keys;
  Frames framesAfter;
  Frames markedAfter;
};

struct NudgeCase {
  const char* what;
  int32_t code;
  bool multi;  // both items selected; otherwise item 0 alone is acted on
  std::vector<ItemKeys> items;
};

const std::vector<NudgeCase>& nudgeCases() {
  static const std::vector<NudgeCase> cases = {
      {"+ one frame later", '+', false,
       {{{{0}, {10, true}, {20}}, {0, 11, 20}, {11}}, {{{0}, {5, true}}, {0, 5}, {5}}}},
      {"= as +", '=', false, {{{{0}, {10, true}, {20}}, {0, 11, 20}, {11}}}},
      {"- one frame earlier, onto the key that stays", '-', false,
       {{{{0}, {9}, {10, true}}, {0, 9}, {9}}}},
      {"- leaving a key of its frame behind", '-', false,
       {{{{0}, {10, true}, {10}, {20}}, {0, 9, 10, 20}, {9}}}},
      {"- stopped by frame 0", '-', false, {{{{0}, {1, true}, {20, true}}, {0, 1, 20}, {1, 20}}}},
      {"+ stopped by the last frame", '+', false,
       {{{{0}, {5, true}, {kMax, true}}, {0, 5, kMax}, {5, kMax}}}},
      {"+ with only frame 0 marked", '+', false, {{{{0, true}, {10}}, {0, 10}, {0}}}},
      {"+ with no mark", '+', false, {{{{0}, {10}}, {0, 10}, {}}}},
      {"MULTI +, every selected item", '+', true,
       {{{{0}, {10, true}}, {0, 11}, {11}}, {{{0}, {1, true}, {2}}, {0, 2}, {2}}}},
      {"MULTI -, stopped by another item's key", '-', true,
       {{{{0}, {10, true}}, {0, 10}, {10}}, {{{0}, {1, true}}, {0, 1}, {1}}}},
  };
  return cases;
}

TEST(MoveKeysCommand, TheKeysMoveTheMarkedKeysOneFrameInOneUndoStep) {
  for (const NudgeCase& c : nudgeCases()) {
    SCOPED_TRACE(c.what);
    EditingHost host;
    std::vector<std::vector<KeySpec>> items;
    for (const ItemKeys& item : c.items) items.push_back(item.keys);
    host.addItems(items);
    if (c.multi) {
      host.state.selectionMode = SelectionMulti;
      for (std::size_t i = 0; i < c.items.size(); ++i) host.state.itemSelected[i] = 1;
      host.state.selectedCount = static_cast<int32_t>(c.items.size());
    }
    std::vector<Frames> framesBefore;
    std::vector<Frames> markedBefore;
    bool moves = false;
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const auto item = static_cast<int32_t>(i);
      framesBefore.push_back(host.frames(item));
      markedBefore.push_back(host.markedFrames(item));
      moves = moves || framesBefore[i] != c.items[i].framesAfter;
    }
    onKey(nullptr, &host.state, c.code);
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const auto item = static_cast<int32_t>(i);
      EXPECT_EQ(host.frames(item), c.items[i].framesAfter) << "item " << i;
      EXPECT_EQ(host.markedFrames(item), c.items[i].markedAfter) << "item " << i;
    }
    EXPECT_EQ(host.redraws, moves ? 1 : 0);
    EXPECT_EQ(undoSteps(host.state), moves ? 1u : 0u);
    onKey(nullptr, &host.state, 'z');
    for (std::size_t i = 0; i < c.items.size(); ++i) {
      const auto item = static_cast<int32_t>(i);
      EXPECT_EQ(host.frames(item), framesBefore[i]) << "undone, item " << i;
      EXPECT_EQ(host.markedFrames(item), markedBefore[i]) << "undone, item " << i;
    }
  }
}

class KeyDragRelease : public ::testing::Test {
 protected:
  void SetUp() override {
    host.addItems({{{0}, {10, true}, {20, true}, {30}}});
    host.state.viewSpan = 40;
    host.state.lastFrame = 1000;
    updateView(host.state);
  }
  void press(int32_t x) { onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN, x, kRow0); }
  void move(int32_t x) { onMouseMove(nullptr, &host.state, 0, x, kRow0); }
  void release(int32_t x) { onMouseButton(nullptr, &host.state, 0, x, kRow0); }

  EditingHost host;
};

TEST_F(KeyDragRelease, AWholeDragIsOneStepThatUndoTakesBack) {
  press(frameX(10));
  for (int32_t frame : {12, 25, 40, 22}) move(frameX(frame));
  EXPECT_EQ(host.frames(0), (Frames{0, 10, 20, 30}));  // nothing moves before the release
  const int redraws = host.redraws;
  release(frameX(22));
  EXPECT_EQ(host.frames(0), (Frames{0, 22, 30, 32}));  // the key from 20 passed the one at 30
  EXPECT_EQ(host.markedFrames(0), (Frames{22, 32}));
  EXPECT_EQ(host.redraws, redraws + 2);  // the command's redraw, then the end of the gesture
  EXPECT_EQ(undoSteps(host.state), 1u);
  EXPECT_EQ(host.state.mouseFlags, 0);

  onKey(nullptr, &host.state, 'z');
  EXPECT_EQ(host.frames(0), (Frames{0, 10, 20, 30}));
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20}));
  onKey(nullptr, &host.state, 'Z');
  EXPECT_EQ(host.frames(0), (Frames{0, 22, 30, 32}));
  EXPECT_EQ(host.markedFrames(0), (Frames{22, 32}));
}

TEST_F(KeyDragRelease, TheOffsetIsLimitedAgainByTheKeysAsTheyStandAtTheRelease) {
  press(frameX(10));
  move(frameX(-20));  // as far as the limits of the press allow: 10 down to frame 1
  EXPECT_EQ(host.state.dragOffset, -9);
  onKey(nullptr, &host.state, '-');  // meanwhile the keys moved a frame earlier
  EXPECT_EQ(host.frames(0), (Frames{0, 9, 19, 30}));
  release(frameX(-20));
  EXPECT_EQ(host.frames(0), (Frames{0, 1, 11, 30}));
  EXPECT_EQ(undoSteps(host.state), 2u);

  // Keys at frame 1 leave no room below: the drag moves nothing and makes no step.
  press(frameX(1));
  move(frameX(-5));
  const int redraws = host.redraws;
  release(frameX(-5));
  EXPECT_EQ(host.frames(0), (Frames{0, 1, 11, 30}));
  EXPECT_EQ(undoSteps(host.state), 2u);
  EXPECT_EQ(host.redraws, redraws + 1);  // the end of the gesture alone
}

}  // namespace
