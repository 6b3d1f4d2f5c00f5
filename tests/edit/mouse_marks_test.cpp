// The marks that the main panel's mouse sets: a click on a key, the rubber band with and
// without its qualifiers, and the picks in the name column that clear marks; and the press that
// drags marked keys instead, in process against the stand-in host. The canvas's origin is
// (0, 0) here: row r's centre line is at y 37 + 14 r, and with 40 frames in view frame f stands
// at x 216 + 10 f.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "edit/acted_items.h"
#include "edit/selection.h"
#include "editing_host.h"
#include "envelope_rows.h"
#include "panel/key_input.h"
#include "panel/mouse_input.h"
#include "panel/view.h"
#include "state/key_index.h"

namespace {

using edittest::makeEnvelopes;

using edittest::EditingHost;
using Frames = std::vector<int32_t>;

constexpr int32_t kRow0 = 37;
constexpr int32_t kRow1 = 51;

constexpr int32_t kRow2 = 65;  // below the last item's row

// The x at which frame f is drawn.
constexpr int32_t frameX(int32_t frame) { return 216 + 10 * frame; }

class MouseMarks : public ::testing::Test {
 protected:
  void SetUp() override {
    host.addItems({{{0}, {10}, {20, true}, {30}}, {{0}, {10, true}, {20}}});
    host.state.panel.viewSpan = 40;
    host.state.scene.lastFrame = 1000;
    updateView(host.state);
  }
  void TearDown() override { dropKeyIndex(host.state); }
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

TEST_F(MouseMarks, AClickMarksTheKeyDrawnUnderItAnywhereInItsRow) {
  struct Case {
    int32_t x, y, modifiers;
    Frames marked;  // of item 0, whose key at 20 starts marked
  };
  const std::vector<Case> cases = {
      {frameX(10), kRow0, 0, {10}},
      {frameX(10) + 2, kRow0, 0, {10}},  // 2 pixels beside it
      {frameX(10) - 2, kRow0, 0, {10}},
      {frameX(10), 30, 0, {10}},  // the row's top and bottom pixel
      {frameX(10), 43, 0, {10}},
      {frameX(10) + 3, kRow0, 0, {}},  // 3 pixels beside it: no key, so the marks are cleared
      {frameX(10) + 5, kRow0, 0, {}},  // between two keys
      {frameX(10), kRow0, KL_MOUSE_SHIFT, {10, 20}},  // added
      {frameX(20), kRow0, KL_MOUSE_CTRL, {}},          // taken away
      {frameX(10) + 5, kRow0, KL_MOUSE_SHIFT, {20}},  // no key to add
      {frameX(10), kRow1, 0, {20}},  // the row of an item that is not highlighted
      {frameX(10), kRow2, 0, {20}},  // below the last item: no item there
      {frameX(0), 520, 0, {20}},     // below the last drawn row
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " y " << c.y << " " << c.modifiers);
    host.state.scene.currentItem = 0;
    markKeys(host.state, 20, 20, 0, 0);
    click(c.x, c.y, c.modifiers);
    EXPECT_EQ(host.markedFrames(0), c.marked);
    EXPECT_EQ(host.markedFrames(1), Frames{10});
    EXPECT_EQ(host.state.panel.mouseFlags, 0);
  }
}

// With the view begun before frame 0, a click or band can come out at (-1, -1) or (0, -1):
// those are ranges here, not "unmark all" and "mark all".
class MouseMarksBeforeZero : public MouseMarks {
 protected:
  void SetUp() override {
    host.addItems({{{-1}, {0, true}, {10}}});
    host.state.panel.viewSpan = 40;
    host.state.scene.lastFrame = 1000;
    updateView(host.state);
    host.state.panel.viewStart = -1;  // frame -1 drawn at 216, 0 at 226
  }
};

TEST_F(MouseMarksBeforeZero, RangesThatLookLikeTheSpecialPairsMarkOnlyTheirFrames) {
  click(217, kRow0);  // (-1, -1): the key at -1 alone
  EXPECT_EQ(host.markedFrames(0), Frames{-1});
  click(219, kRow0);  // (0, -1): no frame, so the marks are cleared
  EXPECT_EQ(host.markedFrames(0), Frames{});
  click(217, kRow0);
  click(219, kRow0, KL_MOUSE_SHIFT);  // with Shift: nothing added, nothing lost
  EXPECT_EQ(host.markedFrames(0), Frames{-1});

  press(226, kRow0);  // a band on the key at 0 alone: (0, 0)
  move(226, kRow0);
  EXPECT_EQ(host.markedFrames(0), Frames{0});
  press(217, kRow0);  // on the key at -1 alone, the band held at the track's edge: (-1, -1)
  move(200, kRow0);
  EXPECT_EQ(host.markedFrames(0), Frames{-1});
  release(200, kRow0);
  press(217, kRow0, KL_MOUSE_SHIFT);  // from 1 to 5 pixels: (0, -1)
  move(221, kRow0);
  release(221, kRow0);
  EXPECT_EQ(host.markedFrames(0), Frames{-1});
}

TEST_F(MouseMarks, ADragMarksWhileMovingAndItsReleaseMarksNothing) {
  press(frameX(10) - 5, kRow0);  // between frames 9 and 10
  move(frameX(10) - 5, kRow0);   // a band of no width there: no key
  EXPECT_EQ(host.markedFrames(0), Frames{});
  release(frameX(10), kRow0);    // where a click would mark the key at 10
  EXPECT_EQ(host.markedFrames(0), Frames{});

  press(frameX(20), kRow0 - 5);
  move(frameX(0), kRow0 + 5);  // its edges on the keys at 20 and 0 take them
  EXPECT_EQ(host.markedFrames(0), (Frames{0, 10, 20}));
  move(frameX(10), kRow0 + 5);  // shrunk: made anew
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20}));
  release(frameX(10), kRow0 + 5);
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20}));
}

TEST_F(MouseMarks, QualifiedBandsAccumulateTheirMarks) {
  press(frameX(5), kRow0, KL_MOUSE_SHIFT);
  move(frameX(30), kRow0);  // frames 5 to 30 added to the mark at 20
  move(frameX(12), kRow0);  // shrinking does not take them away
  release(frameX(12), kRow0);
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20, 30}));

  press(frameX(15), kRow0, KL_MOUSE_CTRL);
  move(frameX(25), kRow0);  // frames 15 to 25 unmarked
  move(frameX(18), kRow0);
  release(frameX(18), kRow0);
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 30}));
  EXPECT_EQ(host.state.panel.mouseFlags, 0);
}

TEST_F(MouseMarks, InMultiModeABandReachesTheSelectedItemsWhoseCentreLinesItSpans) {
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[0] = 1;
  host.state.scene.itemSelected[1] = 1;
  host.state.scene.selectedCount = 2;
  press(frameX(5), kRow0 - 3);
  move(frameX(25), kRow0 + 3);  // row 0 only: item 1's mark is cleared
  EXPECT_EQ(host.markedFrames(0), (Frames{10, 20}));
  EXPECT_EQ(host.markedFrames(1), Frames{});
  move(frameX(15), kRow1);  // both rows
  EXPECT_EQ(host.markedFrames(0), Frames{10});
  EXPECT_EQ(host.markedFrames(1), Frames{10});
  release(frameX(15), kRow1);
}

TEST_F(MouseMarks, PicksInTheNameColumnClearTheMarksOfTheItemsHighlightedBefore) {
  click(100, kRow0);  // ONE mode, the current item itself: its marks go, it stays current
  EXPECT_EQ(host.state.scene.currentItem, 0);
  EXPECT_EQ(host.markedFrames(0), Frames{});
  markKeys(host.state, 20, 20, 0, 0);
  click(100, kRow1);
  EXPECT_EQ(host.state.scene.currentItem, 1);
  EXPECT_EQ(host.markedFrames(0), Frames{});
  EXPECT_EQ(host.markedFrames(1), Frames{10});  // not highlighted before: kept

  // In ONE mode a pick with Shift or Ctrl is a pick as any: the marks of the item current
  // before it go.
  for (int32_t modifier : {KL_MOUSE_SHIFT, KL_MOUSE_CTRL}) {
    SCOPED_TRACE(modifier);
    markKeys(host.state, 10, 10, 1, 0);
    click(100, kRow0, modifier);
    EXPECT_EQ(host.state.scene.currentItem, 0);
    EXPECT_EQ(host.markedFrames(1), Frames{});
    click(100, kRow1);
    markKeys(host.state, 10, 10, 1, 0);
  }

  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[1] = 1;
  host.state.scene.anchorItem = 1;
  click(100, kRow0, KL_MOUSE_CTRL);  // a toggle adds to the selection and keeps the marks
  EXPECT_EQ(host.markedFrames(1), Frames{10});
  click(100, kRow0);  // a plain pick clears the marks of every item selected so far
  EXPECT_EQ(host.markedFrames(1), Frames{});
}

TEST_F(MouseMarks, APressOnAMarkedKeyOfAHighlightedRowStartsAKeyDrag) {
  struct Case {
    const char* what;
    int32_t x, y, modifiers;
    uint8_t flags;  // mouseFlags after the press
  };
  const std::vector<Case> cases = {
      {"on the marked key", frameX(20), kRow0, 0, KeyDragStarted},
      {"2 pixels beside it", frameX(20) + 2, kRow0, 0, KeyDragStarted},
      {"at the row's top pixel", frameX(20), 30, 0, KeyDragStarted},
      {"3 pixels beside it", frameX(20) + 3, kRow0, 0, BandStarted},
      {"on an unmarked key", frameX(10), kRow0, 0, BandStarted},
      {"with Shift", frameX(20), kRow0, KL_MOUSE_SHIFT, BandStarted | markAdd},
      {"with Ctrl", frameX(20), kRow0, KL_MOUSE_CTRL, BandStarted | markRemove},
      {"a row not highlighted", frameX(10), kRow1, 0, BandStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int redraws = host.redraws;
    press(c.x, c.y, c.modifiers);
    EXPECT_EQ(host.state.panel.mouseFlags, c.flags);
    EXPECT_EQ(host.redraws, redraws + 1);
    EXPECT_EQ(host.markedFrames(0), Frames{20});  // no mark changes at a press
    EXPECT_EQ(host.markedFrames(1), Frames{10});
    if (c.flags == KeyDragStarted) {
      EXPECT_EQ(host.state.panel.dragX0, c.x);
      EXPECT_EQ(host.state.panel.dragOffset, 0);
      EXPECT_EQ(host.state.panel.dragMin, -19);
      EXPECT_EQ(host.state.panel.dragMax, std::numeric_limits<int32_t>::max() - 20);
    }
    host.state.panel.mouseFlags = 0;
  }

  host.state.scene.selectionMode = SelectionMulti;  // the row highlighted in MULTI mode
  host.state.scene.itemSelected[1] = 1;
  press(frameX(10), kRow1);
  EXPECT_EQ(host.state.panel.mouseFlags, KeyDragStarted);
  EXPECT_EQ(host.state.panel.dragMin, -9);  // over both selected items' moving keys
}

TEST_F(MouseMarks, ADragFollowsThePointerInWholeFramesWithinItsLimits) {
  press(frameX(20), kRow0);
  struct Step {
    int32_t x;
    int32_t offset;
  };
  const Step steps[] = {{frameX(20) + 4, 0}, {frameX(20) + 14, 1}, {frameX(20) + 15, 2},
                        {frameX(20) - 15, -2}, {frameX(20) - 25, -3}, {-5000, -19},
                        {frameX(20), 0}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.x);
    const int redraws = host.redraws;
    move(step.x, kRow1 + 100);  // wherever the pointer goes
    EXPECT_EQ(host.state.panel.dragOffset, step.offset);
    EXPECT_EQ(host.state.panel.mouseFlags, KeyDragStarted | BandDragged);
    EXPECT_EQ(host.redraws, redraws + 1);
  }
  release(frameX(20), kRow0);  // back where it began: nothing moves
  EXPECT_EQ(host.state.panel.mouseFlags, 0);
  EXPECT_EQ(host.frames(0), (Frames{0, 10, 20, 30}));
  EXPECT_EQ(host.markedFrames(0), Frames{20});
}

TEST_F(MouseMarks, AKeyDragReleasedWhereItBeganIsAClick) {
  markKeys(host.state, 10, 20, 0, 0);
  press(frameX(20) + 2, kRow0);
  ASSERT_EQ(host.state.panel.mouseFlags, KeyDragStarted);
  const int redraws = host.redraws;
  release(frameX(20) + 2, kRow0);
  EXPECT_EQ(host.markedFrames(0), Frames{20});  // the key under the pointer, alone
  EXPECT_EQ(host.state.panel.mouseFlags, 0);
  EXPECT_EQ(host.redraws, redraws + 1);

  // A press while keys are dragged drops the drag first, then counts as any press.
  press(frameX(20), kRow0);
  move(frameX(25), kRow0);
  press(100, kRow1);
  EXPECT_EQ(host.state.panel.mouseFlags, 0);
  EXPECT_EQ(host.state.scene.currentItem, 1);
  EXPECT_EQ(host.frames(0), (Frames{0, 10, 20, 30}));
}

// A band's moves, one after another, growing and shrinking the band and the rows it reaches,
// leave the marks that the rule gives for each move on its own: without a qualifier exactly the
// keys under the band in the items it reaches, with Shift those added, with Ctrl those taken
// away. A key pressed in the middle of the band changes marks on its own; the band's next move
// still follows the rule from the marks that key left. A second band, pressed after the first
// one's release with or without a qualifier, does the same from the marks the first one left.
TEST(MouseMarksOfABand, ConsecutiveMovesLeaveTheMarksOfTheRule) {
  struct Step {
    int32_t frame;    // the band's moving edge; it was pressed at frame 10 (the second at 11)
    bool bothRows;    // down to row 1's centre line, or row 0's alone
    int32_t key = 0;  // a key pressed before the move
  };
  const Step path[] = {{20, false}, {14, false}, {4, true},         {12, true},
                       {12, false}, {30, true},  {2, false, 'S'},   {8, true},
                       {8, true, '/'}, {16, true}, {11, false},       {10, true}};
  const int32_t qualifiers[] = {0, KL_MOUSE_SHIFT, KL_MOUSE_CTRL};
  for (bool multi : {false, true}) {
    for (int32_t first : qualifiers) {
    for (int32_t second : qualifiers) {
      SCOPED_TRACE(testing::Message() << (multi ? "MULTI" : "ONE") << " " << first << " then "
                                      << second);
      EditingHost host;
      std::vector<int32_t> frames;
      for (int32_t f = 0; f <= 30; f += 2) frames.push_back(f);
      host.addItems({edittest::keysAt(frames), edittest::keysAt(frames)});
      host.state.panel.viewSpan = 40;
      host.state.scene.lastFrame = 1000;
      updateView(host.state);
      const std::vector<int32_t> items = multi ? std::vector<int32_t>{0, 1} : std::vector<int32_t>{0};
      if (multi) {
        host.state.scene.selectionMode = SelectionMulti;
        host.state.scene.itemSelected[0] = host.state.scene.itemSelected[1] = 1;
        host.state.scene.selectedCount = 2;
      }
      markKeys(host.state, 4, 6, 0, 0);
      markKeys(host.state, 20, 30, 1, 0);
      // What the rule gives, move by move, from the marks as they stand.
      std::vector<std::vector<bool>> model(2);
      for (int32_t item : {0, 1}) {
        for (int32_t f : frames) {
          const Frames marked = host.markedFrames(item);
          model[item].push_back(std::find(marked.begin(), marked.end(), f) != marked.end());
        }
      }
      // The second band is pressed beside every key, so that it is a band whatever is marked.
      for (const auto& [qualifier, origin] : {std::pair{first, 10}, std::pair{second, 11}}) {
      SCOPED_TRACE(testing::Message() << "band with " << qualifier);
      onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN | qualifier, frameX(origin), kRow0 - 3);
      for (const Step& step : path) {
        SCOPED_TRACE(testing::Message() << "to frame " << step.frame << (step.bothRows ? " both rows" : ""));
        if (step.key != 0) {
          onKey(nullptr, &host.state, step.key);
          for (int32_t item : items) model[item].assign(frames.size(), step.key == 'S');
        }
        onMouseMove(nullptr, &host.state, 0, frameX(step.frame), step.bothRows ? kRow1 : kRow0);
        const int32_t low = std::min(origin, step.frame);
        const int32_t high = std::max(origin, step.frame);
        for (int32_t item : items) {
          const bool reached = item == 0 || step.bothRows;
          for (std::size_t n = 0; n < frames.size(); ++n) {
            const bool inside = low <= frames[n] && frames[n] <= high;
            if (qualifier == 0) {
              model[item][n] = reached && inside;
            } else if (reached && inside) {
              model[item][n] = qualifier == KL_MOUSE_SHIFT;
            }
          }
        }
        for (int32_t item : {0, 1}) {
          Frames expected;
          for (std::size_t n = 0; n < frames.size(); ++n) {
            if (model[item][n]) expected.push_back(frames[n]);
          }
          EXPECT_EQ(host.markedFrames(item), expected) << "item " << item;
        }
      }
      onMouseButton(nullptr, &host.state, 0, frameX(10), kRow1);
      }
    }
    }
  }
}

// Exactly the keys of `track` in [low, high] marked, whatever track is current.
void markOnly(EditorState& state, int32_t track, int32_t low, int32_t high) {
  setRangeMarks(state, track, std::numeric_limits<int64_t>::min(),
                std::numeric_limits<int64_t>::max(), false);
  setRangeMarks(state, track, low, high, true);
}

// Selects `selected` in MULTI mode, or makes `current` the current track when it is empty.
void highlight(EditorState& state, int32_t current, const std::vector<int32_t>& selected) {
  SceneDocument& scene = state.scene;
  scene.selectionMode = selected.empty() ? SelectionOne : SelectionMulti;
  scene.currentItem = current;
  std::fill_n(scene.itemSelected, scene.trackCount, int16_t{0});
  for (int32_t track : selected) scene.itemSelected[track] = 1;
  scene.selectedCount = static_cast<int32_t>(selected.size());
}

// Items 0 and 1, envelopes 2 and 3 of item 0 and the scene's envelope 4, shown as 0, 2, 3, 1,
// 4: their rows' centre lines at y 37, 51, 65, 79 and 93.
class EnvelopeMouseMarks : public MouseMarks {
 protected:
  void SetUp() override {
    host.addItems({keysAt({0, 10, 20, 30}), keysAt({0, 10, 20}), keysAt({10, 20, 30}),
                   keysAt({10, 20}), keysAt({10})});
    makeEnvelopes(host.state, 2, {0, 0, -1}, {0, 2, 3, 1, 4});
    host.state.panel.viewSpan = 40;
    host.state.scene.lastFrame = 1000;
    updateView(host.state);
  }
  static std::vector<edittest::KeySpec> keysAt(const Frames& frames) {
    return edittest::keysAt(frames);
  }
  void markAsAtFirst() {
    const std::pair<int32_t, int32_t> first[] = {{20, 20}, {10, 10}, {1, 0}, {20, 20}, {1, 0}};
    for (int32_t t = 0; t < 5; ++t) markOnly(host.state, t, first[t].first, first[t].second);
  }
  std::vector<Frames> marks() const {
    std::vector<Frames> all;
    for (int32_t t = 0; t < 5; ++t) all.push_back(host.markedFrames(t));
    return all;
  }
};

// A click on an item's row marks its track and its envelopes' by the click's rules; one on an
// envelope's row, drawn highlighted itself or with its item, marks that envelope alone.
TEST_F(EnvelopeMouseMarks, AClickMarksTheRowsTrackAndAnItemRowsFollowers) {
  struct Case {
    const char* what;
    int32_t current;
    std::vector<int32_t> selected;
    int32_t frame, y, modifiers;
    std::vector<Frames> marks;  // of tracks 0 to 4, from 20, 10, none, 20, none
  };
  const std::vector<Case> cases = {
      {"the item's row", 0, {}, 10, 37, 0, {{10}, {10}, {10}, {10}, {}}},
      {"with Shift", 0, {}, 30, 37, KL_MOUSE_SHIFT, {{20, 30}, {10}, {30}, {20}, {}}},
      {"with Ctrl", 0, {}, 20, 37, KL_MOUSE_CTRL, {{}, {10}, {}, {}, {}}},
      {"an envelope lit with its item", 0, {}, 10, 51, 0, {{20}, {10}, {10}, {20}, {}}},
      {"the envelope current", 2, {}, 10, 51, 0, {{20}, {10}, {10}, {20}, {}}},
      {"its item's row, not lit", 2, {}, 10, 37, 0, {{20}, {10}, {}, {20}, {}}},
      {"the item's other envelope, not lit", 2, {}, 10, 65, 0, {{20}, {10}, {}, {20}, {}}},
      {"the scene's envelope", 4, {}, 10, 93, 0, {{20}, {10}, {}, {20}, {10}}},
      {"MULTI, the item's row", 0, {0, 1}, 10, 37, 0, {{10}, {10}, {10}, {10}, {}}},
      {"MULTI, an envelope with its item", 0, {0}, 10, 65, 0, {{20}, {10}, {}, {10}, {}}},
      {"MULTI, an envelope alone", 0, {3}, 10, 65, 0, {{20}, {10}, {}, {10}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    highlight(host.state, c.current, c.selected);
    markAsAtFirst();
    click(frameX(c.frame), c.y, c.modifiers);
    EXPECT_EQ(marks(), c.marks);
  }
}

// A press on a marked key of any row drawn highlighted starts the drag of every track acted
// on; the limits count the moving keys of them all.
TEST_F(EnvelopeMouseMarks, APressOnAMarkedKeyOfAnEnvelopeRowStartsTheDrag) {
  struct Case {
    const char* what;
    int32_t current;
    std::vector<int32_t> selected;
    int32_t frame, y;
    uint8_t flags;  // mouseFlags after the press
  };
  const std::vector<Case> cases = {
      {"an envelope lit with its item", 0, {}, 20, 65, KeyDragStarted},
      {"its unmarked key", 0, {}, 10, 65, BandStarted},
      {"the envelope current", 2, {}, 10, 51, KeyDragStarted},
      {"its item's other envelope, not lit", 2, {}, 20, 65, BandStarted},
      {"its item's row, not lit", 2, {}, 20, 37, BandStarted},
      {"MULTI, an envelope with its item", 0, {0}, 10, 51, KeyDragStarted},
      {"MULTI, an envelope whose item is not selected", 0, {1}, 10, 51, BandStarted},
      {"the scene's envelope", 4, {}, 10, 93, KeyDragStarted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    highlight(host.state, c.current, c.selected);
    markAsAtFirst();
    markOnly(host.state, 2, 10, 10);
    markOnly(host.state, 4, 10, 10);
    press(frameX(c.frame), c.y);
    EXPECT_EQ(host.state.panel.mouseFlags, c.flags);
    host.state.panel.mouseFlags = 0;
  }
}

// Shift-click runs in the name column select every row from the anchor's, envelopes' too.
TEST_F(EnvelopeMouseMarks, ARunInTheNameColumnSelectsTheEnvelopeRowsBetween) {
  highlight(host.state, 0, {2});
  host.state.scene.anchorItem = 2;
  click(100, 79, KL_MOUSE_SHIFT);  // item 1's row
  const int16_t* selected = host.state.scene.itemSelected;
  EXPECT_EQ((std::vector<int16_t>(selected, selected + 5)), (std::vector<int16_t>{0, 1, 1, 1, 0}));
  EXPECT_EQ(host.state.scene.selectedCount, 3);
  highlight(host.state, 0, {});
  click(100, 93);
  EXPECT_EQ(host.state.scene.currentItem, 4);
}

// A band marks, in every track acted on, the keys under it when it spans the centre line of
// the track's row or of the row of the highlighted item the track follows. Move after move,
// growing and shrinking, the marks are those of the rule, whether the band remembers what it
// reached or, with more tracks reached than it holds, marks every track acted on again.
TEST(MouseMarksOfABandWithEnvelopes, ConsecutiveMovesLeaveTheMarksOfTheRule) {
  struct Scene {
    const char* what;
    int32_t envelopes;  // of item 0, shown under it; item 1's row after them
  };
  struct Highlight {
    int32_t current;
    std::vector<int32_t> selected;
  };
  struct Step {
    int32_t frame;
    int32_t y;
  };
  const Step path[] = {{20, 40}, {14, 56}, {4, 44}, {12, 70}, {30, 30}, {12, 300},
                       {2, 56},  {8, 40},  {16, 520}, {11, 34}, {10, 100}};
  for (const Scene& scene : {Scene{"two envelopes", 2}, Scene{"more than a band holds", 70}}) {
    const int32_t tracks = 2 + scene.envelopes;
    const Highlight highlights[] = {{0, {}}, {2, {}}, {0, {1, 2}}, {0, {0, 1}}, {0, {0, 3}}};
    for (const Highlight& lit : highlights) {
      for (int32_t qualifier : {0, KL_MOUSE_SHIFT, KL_MOUSE_CTRL}) {
        SCOPED_TRACE(testing::Message() << scene.what << ", current " << lit.current << ", "
                                        << lit.selected.size() << " selected, qualifier "
                                        << qualifier);
        EditingHost host;
        std::vector<int32_t> frames;
        for (int32_t f = 0; f <= 30; f += 2) frames.push_back(f);
        host.addItems(std::vector<std::vector<edittest::KeySpec>>(
            static_cast<std::size_t>(tracks), edittest::keysAt(frames)));
        std::vector<int32_t> owners(static_cast<std::size_t>(scene.envelopes), 0);
        std::vector<int32_t> rows{0};
        for (int32_t e = 2; e < tracks; ++e) rows.push_back(e);
        rows.push_back(1);
        makeEnvelopes(host.state, 2, owners, rows);
        host.state.panel.viewSpan = 40;
        host.state.scene.lastFrame = 1000;
        updateView(host.state);
        highlight(host.state, lit.current, lit.selected);
        std::vector<std::vector<bool>> model(static_cast<std::size_t>(tracks));
        for (int32_t t = 0; t < tracks; ++t) {
          const int32_t low = 2 * (t % 5);
          markOnly(host.state, t, low, low + 8);
          for (int32_t f : frames) model[t].push_back(low <= f && f <= low + 8);
        }
        std::vector<int32_t> acted;
        forEachTrackActedOn(host.state, [&](int32_t t) { acted.push_back(t); });
        const auto centreReached = [&](int32_t t, int32_t y0, int32_t y1) {
          const int32_t row = host.state.scene.items[t].row;
          const int32_t centre = 37 + 14 * row;
          return row < 35 && std::min(y0, y1) <= centre && centre <= std::max(y0, y1);
        };
        constexpr int32_t y0 = 47;  // between the centre lines of rows 0 and 1
        onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN | qualifier, frameX(9) + 5, y0);
        for (const Step& step : path) {
          SCOPED_TRACE(testing::Message() << "to frame " << step.frame << ", y " << step.y);
          onMouseMove(nullptr, &host.state, 0, frameX(step.frame), step.y);
          const int32_t y1 = std::clamp(step.y, 30, 520);
          const int32_t low = std::min(10, step.frame);
          const int32_t high = std::max(9, step.frame);
          for (int32_t t : acted) {
            const SceneItem& track = host.state.scene.items[t];
            const bool followsLitItem = track.trackKind == TrackKind::ItemEnvelope &&
                                        (lit.selected.empty()
                                             ? lit.current == track.owner
                                             : host.state.scene.itemSelected[track.owner] != 0);
            const bool reached = centreReached(t, y0, y1) ||
                                 (followsLitItem && centreReached(track.owner, y0, y1));
            for (std::size_t n = 0; n < frames.size(); ++n) {
              const bool inside = low <= frames[n] && frames[n] <= high;
              if (qualifier == 0) {
                model[t][n] = reached && inside;
              } else if (reached && inside) {
                model[t][n] = qualifier == KL_MOUSE_SHIFT;
              }
            }
          }
          for (int32_t t = 0; t < tracks; ++t) {
            Frames expected;
            for (std::size_t n = 0; n < frames.size(); ++n) {
              if (model[t][n]) expected.push_back(frames[n]);
            }
            ASSERT_EQ(host.markedFrames(t), expected) << "track " << t;
          }
        }
        onMouseButton(nullptr, &host.state, 0, frameX(10), 100);
        dropKeyIndex(host.state);
      }
    }
  }
}

// With 37 items the row under the canvas's bottom pixel row, 35, holds an item, but it is not
// drawn: a click there marks nothing and a press there drags nothing.
TEST(MouseMarksOnManyItems, TheBottomPixelRowHoldsNoDrawnItem) {
  EditingHost host;
  host.addItems(std::vector<std::vector<edittest::KeySpec>>(37, edittest::keysAt({0, 10})));
  host.state.panel.viewSpan = 40;
  host.state.scene.lastFrame = 1000;
  updateView(host.state);
  const auto click = [&](int32_t y, int32_t modifiers = 0) {
    onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN | modifiers, frameX(10), y);
    onMouseButton(nullptr, &host.state, 0, frameX(10), y);
  };
  host.state.scene.currentItem = 35;
  click(520);
  EXPECT_EQ(host.markedFrames(35), Frames{});
  markKeys(host.state, 10, 10, 35, 0);
  onMouseButton(nullptr, &host.state, KL_MOUSE_DOWN, frameX(10), 520);
  EXPECT_EQ(host.state.panel.mouseFlags, BandStarted);
  onMouseButton(nullptr, &host.state, 0, frameX(10), 520);
  EXPECT_EQ(host.markedFrames(35), Frames{10});
  host.state.scene.currentItem = 34;
  click(519);  // the last drawn row's bottom pixel
  EXPECT_EQ(host.markedFrames(34), Frames{10});
  dropKeyIndex(host.state);
}

}  // namespace
