// Auto Scale and the Options dialog: the view they set before the view's derived values are
// recomputed. The scene here is long and every span at least 30, so that nothing of it is
// changed again by that recomputation.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "editing_host.h"
#include "panel/commands.h"
#include "panel/view.h"

namespace {

using edittest::EditingHost;
using edittest::KeySpec;

// Runs the Auto Scale and Options commands and compares the view, frame limits and zoom step they
// leave in the state. Auto Scale cases vary the marks, mode and selected items; Options cases vary
// a script that answers the dialog. Each case starts from a new host and expects exactly one
// redraw.
struct AutoScaleCase {
  const char* what;
  int32_t mode;
  std::vector<std::vector<KeySpec>> items;
  std::vector<int16_t> selected;
  int32_t viewStart;
  int32_t viewSpan;
};

// Expected spans are the next multiple of ten above the distance covered. Marks at 12 and 47 are
// 35 apart and give 40; marks from -40 to 200 are 240 apart and give 250, so an exact multiple
// still grows. Without marks the last key frame is used alone: 95 gives 100. In the fourth case
// items 0 and 1 are selected, and item 1's last key at 75 gives 80, not item 0's 500.
const AutoScaleCase kAutoScaleCases[] = {
    {"marked keys give the view", SelectionOne, {{{0}, {12, true}, {30}, {47, true}}}, {0}, 12,
     40},
    {"no marked key: the last key frame", SelectionOne, {{{0}, {95}}}, {0}, 500, 100},
    {"marked keys over the selected items", SelectionMulti,
     {{{3, true}}, {{0, true}, {200, true}}, {{-40, true}, {50, true}}}, {0, 1, 1}, -40, 250},
    {"no marked key in MULTI: the selected item of the highest index", SelectionMulti,
     {{{0}, {500}}, {{0}, {75}}, {{0}, {990}}}, {1, 1, 0}, 500, 80},
    {"a span beyond the frame range stops at the largest frame", SelectionOne,
     {{{INT32_MIN, true}, {INT32_MAX, true}}}, {0}, INT32_MIN, INT32_MAX},
};

class AutoScale : public ::testing::TestWithParam<AutoScaleCase> {};

TEST_P(AutoScale, FitsTheViewAndRedraws) {
  const AutoScaleCase& c = GetParam();
  EditingHost host;
  host.addItems(c.items);
  EditorState& state = host.state;
  state.scene.lastFrame = INT32_MAX;
  // Cases without a marked key expect this start to remain; the others must replace it.
  state.panel.viewStart = 500;
  state.scene.selectionMode = c.mode;
  for (std::size_t i = 0; i < c.selected.size(); ++i) state.scene.itemSelected[i] = c.selected[i];
  if (c.mode == SelectionOne) state.scene.itemSelected[0] = 0;
  runCommand(state, AutoScaleCommand);
  EXPECT_EQ(state.panel.viewStart, c.viewStart);
  EXPECT_EQ(state.panel.viewSpan, c.viewSpan);
  EXPECT_EQ(host.redraws, 1);
}

INSTANTIATE_TEST_SUITE_P(View, AutoScale, ::testing::ValuesIn(kAutoScaleCases),
                         [](const ::testing::TestParamInfo<AutoScaleCase>& info) {
                           return edittest::caseName(info.param.what);
                         });

struct OptionsCase {
  const char* answers;
  int32_t viewSpan;
  int32_t firstFrame;
  int32_t lastFrame;
  int32_t zoomStep;
};

// Fields that a script does not set keep the value the dialog opened with. A zoom factor of 0 or
// -7 becomes 10, not the previous 7.
TEST(Options, TakesTheFourFieldsOverOnOk) {
  const OptionsCase cases[] = {
      {"set \"Frames Range\" 90\nset \"First Frame\" 5\nset \"Last Frame\" 900\n"
       "set \"Zoom Factor\" 3\n",
       90, 5, 900, 3},
      {"set \"Zoom Factor\" 0\n", 60, -5, 1000, 10},
      {"set \"Zoom Factor\" -7\n", 60, -5, 1000, 10},
      {"set \"First Frame\" 2000\n", 60, 2000, 1000, 7},  // a first frame above the last is kept
  };
  for (const OptionsCase& c : cases) {
    // The expect lines check that the dialog opens showing the current state before any answer is
    // given. The span of 60 is the host's own starting value; the other three are set below.
    EditingHost host(std::string("expect panel \"Options\"\nexpect value \"Frames Range\" 60\n"
                                 "expect value \"First Frame\" -5\n"
                                 "expect value \"Last Frame\" 1000\n"
                                 "expect value \"Zoom Factor\" 7\n") +
                     c.answers + "ok\n");
    host.addItems({edittest::keysAt({0})});
    EditorState& state = host.state;
    state.scene.firstFrame = -5;
    state.scene.lastFrame = 1000;
    state.panel.zoomStep = 7;
    runCommand(state, OptionsCommand);
    // A wrong title or opening value shows up here, since those checks live in the script.
    EXPECT_FALSE(host.scriptFailed()) << c.answers;
    EXPECT_EQ(state.panel.viewSpan, c.viewSpan) << c.answers;
    EXPECT_EQ(state.scene.firstFrame, c.firstFrame) << c.answers;
    EXPECT_EQ(state.scene.lastFrame, c.lastFrame) << c.answers;
    EXPECT_EQ(state.panel.zoomStep, c.zoomStep) << c.answers;
    EXPECT_EQ(host.redraws, 1) << c.answers;
  }
}

}  // namespace
