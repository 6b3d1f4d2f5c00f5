/*
 * Opens the main panel stage against a fake host and checks its layout, its wiring to the editor
 * state, and what closing, refusal and slider moves do. A test sets the state first, because the
 * stage reads it while building the controls, and then calls MainPanelRun::open. The callback
 * given to open runs while the panel is up, and its return value stands for the way the user
 * closed it. Anything about live controls is checked or copied out inside that callback, since the
 * panel is destroyed before open returns; lasting effects are read from the state afterwards.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "entry/stages.h"
#include "state/key_index.h"
#include "panel/dope_sheet.h"
#include "panel/sliders.h"
#include "panels/control_metrics.h"
#include "state/host_boundary.h"
#include "support/fake_host.h"
#include "support/fake_panel.h"
#include "test_scene.h"

namespace {

using fake::at;
using fake::ControlRecord;
using fake::labelled;
using fake::PanelHost;
using fake::PanelRecord;
using host::handleOf;

// One run of the main panel stage against fresh fakes.
struct MainPanelRun {
  // The state keeps a pointer into this object's own panels member, which is why copying is
  // deleted: a copy would still point at the original's fakes.
  MainPanelRun() { state.panels = &panels.services; }
  ~MainPanelRun() { dropKeyIndex(state); }  // built by the canvas's pictures
  MainPanelRun(const MainPanelRun&) = delete;
  MainPanelRun& operator=(const MainPanelRun&) = delete;

  // Opens the main panel over `itemCount` items; `user` acts while it is open.
  int32_t open(int32_t itemCount, std::function<int32_t(PanelRecord&)> user = nullptr) {
    // Items are added and attached before the stage starts, so the sliders' ranges can be worked
    // out from the item count. Fields such as lastFrame have to be set before this call.
    scene.addItems(itemCount);
    scene.attach(state);
    // The callback holds its own copy of user, because it stays stored in panels after open has
    // returned.
    panels.whileOpen = [this, user](PanelRecord& panel) {
      opened = true;
      // Without a user action the panel closes with 0, which counts as Cancel.
      return user ? user(panel) : 0;
    };
    return openMainPanel(state);
  }

  fake::Host host;
  PanelHost panels;
  paneltest::TestScene scene;
  // Has to stay declared after host, which makes it: members are initialised in the order of
  // declaration.
  EditorState state = host.makeState();
  // Tells a panel that was cancelled from one that never opened, as both make the stage return 0.
  bool opened = false;
};

// Gives a test one run. Tests that loop over cases use TEST and build a MainPanelRun for each
// case, so nothing carries over from the case before.
class MainPanelTest : public ::testing::Test, protected MainPanelRun {};

// The stand-in host's `controls` listing, without the value and ghost columns.
std::vector<std::string> placement(const PanelRecord& panel) {
  std::vector<std::string> lines;
  for (const auto& c : panel.controls) {
    lines.push_back("#" + std::to_string(c->place) + " " + host::controlTypeName(c->type) + " \"" + c->label +
                    "\" x=" + std::to_string(c->x) + " y=" + std::to_string(c->y));
  }
  return lines;
}

TEST_F(MainPanelTest, ControlsStandWhereTheHostsSizesPutThem) {
  std::vector<std::string> placed;
  // Stays empty if the callback never runs, so the comparison with 608 then fails instead of
  // reading an unset number.
  std::optional<int32_t> height;
  ASSERT_EQ(open(36, [&](PanelRecord& panel) {
              placed = placement(panel);
              height = panel.height;
              return 0;
            }),
            0);
  const std::vector<std::string> expected = {
      "#1 CanvasControl \"\" x=20 y=10",
      "#2 VSlideControl \"\" x=4 y=40",
      "#3 HSlideControl \"\" x=236 y=530",
      "#4 HSlideControl \"\" x=36 y=530",
      "#5 BoolButtonControl \"One\" x=646 y=10",
      "#6 BoolButtonControl \"Multi\" x=697 y=10",
      "#7 ButtonControl \"Select\" x=646 y=30",
      "#8 ButtonControl \"Select All\" x=646 y=50",
      "#9 ButtonControl \"Shift\" x=646 y=70",
      "#10 ButtonControl \"Scale\" x=646 y=90",
      "#11 ButtonControl \"Motion Panel\" x=646 y=114",
      "#12 ButtonControl \"Cut\" x=646 y=138",
      "#13 ButtonControl \"Copy\" x=646 y=158",
      "#14 ButtonControl \"Paste\" x=646 y=178",
      "#15 ButtonControl \"Delete\" x=646 y=198",
      "#16 ButtonControl \"Options\" x=646 y=222",
      "#17 ButtonControl \"Auto Scale\" x=646 y=246",
      "#18 ButtonControl \"Reduction\" x=646 y=270",
      "#19 FileControl \"Save Scene File\" x=20 y=550",
  };
  EXPECT_EQ(placed, expected);
  EXPECT_EQ(height, 608);
  EXPECT_EQ(state.canvasX, 20);
  EXPECT_EQ(state.canvasY, 10);
  ASSERT_EQ(panels.made.size(), 1u);
  // The fake keeps its record of a made panel after destruction, which lets the test see that the
  // stage cleaned up.
  EXPECT_TRUE(panels.made[0].destroyed);
}

TEST_F(MainPanelTest, DescriptorsFollowTheTable) {
  // With 60 frames in view, 125 gives the frame slider the maximum of 70 expected in descriptor 3
  // below.
  state.lastFrame = 125;
  std::vector<ControlDescriptor> given;
  ASSERT_EQ(open(3, [&](PanelRecord& panel) {
              for (const auto& control : panel.controls) given.push_back(control->descriptor);
              return 0;
            }),
            0);
  const auto descriptor = [&](int32_t number) {
    // Controls are numbered from 1 and the vector from 0. A missing control makes at() throw,
    // which fails the test rather than reading past the end.
    const ControlDescriptor& d = given.at(static_cast<std::size_t>(number - 1));
    return std::vector<int32_t>{d.kind, d.values[0], d.values[1], d.values[2]};
  };
  EXPECT_EQ(descriptor(1), (std::vector<int32_t>{19, 616, 520, 0}));
  EXPECT_EQ(descriptor(2), (std::vector<int32_t>{15, 490, 0, 0}));
  EXPECT_EQ(descriptor(3), (std::vector<int32_t>{15, 400, 0, 70}));
  EXPECT_EQ(descriptor(4), (std::vector<int32_t>{15, 200, 0, 64}));
  EXPECT_EQ(descriptor(5), (std::vector<int32_t>{19, 51, 0, 0}));
  EXPECT_EQ(descriptor(6), (std::vector<int32_t>{19, 51, 0, 0}));
  for (int32_t button = 7; button <= 18; ++button) {
    EXPECT_EQ(descriptor(button), (std::vector<int32_t>{19, 102, 0, 0})) << "#" << button;
  }
  EXPECT_EQ(descriptor(19), (std::vector<int32_t>{1, 64, 0, 0}));
}

// The row maximum is the item count less the 35 rows in view, and not below 0: 36 items give 1,
// 100 give 65. The frame maximum works on lastFrame and the 60 frames in view: 61 leaves 1 frame
// over and gives 10, 70 leaves 10 over and gives 20.
struct SliderRangeCase {
  int32_t itemCount;
  int32_t lastFrame;
  int32_t rowMaximum;
  int32_t frameMaximum;
};

TEST(MainPanel, SliderMaximaFollowItemsAndSceneLength) {
  const SliderRangeCase cases[] = {
      {35, 125, 0, 70}, {36, 60, 1, 10}, {100, 59, 65, 0}, {1, 0, 0, 0}, {2, 61, 0, 10},
      {2, 70, 0, 20},
  };
  for (const SliderRangeCase& c : cases) {
    MainPanelRun run;
    run.state.lastFrame = c.lastFrame;
    run.state.viewStart = 40;  // every opening starts the view at frame 0
    run.open(c.itemCount, [&](PanelRecord& panel) {
      EXPECT_EQ(at(panel, 2).rangeMax, c.rowMaximum) << c.itemCount << " items";
      EXPECT_EQ(at(panel, 3).rangeMax, c.frameMaximum) << "last frame " << c.lastFrame;
      EXPECT_EQ(at(panel, 3).descriptor.values[1], 0);
      return 0;
    });
    EXPECT_EQ(run.state.viewStart, 0);
  }
}

// The excess is cut to a whole ten and ten is added, so an exact multiple still gains a step: 125
// - 60 = 65 gives 70, and 60 - 60 = 0 gives 10. A last frame below the span gives 0.
TEST(SliderMaximum, RoundsTheFramesBeyondOneViewUpToTen) {
  EXPECT_EQ(frameSliderMaximum(125, 60), 70);
  EXPECT_EQ(frameSliderMaximum(60, 60), 10);
  EXPECT_EQ(frameSliderMaximum(59, 60), 0);
  EXPECT_EQ(frameSliderMaximum(-500, 30), 0);
  // The excess of 2147483617 becomes 2147483610 and then 2147483620, which still fits in an
  // int32_t.
  EXPECT_EQ(frameSliderMaximum(INT32_MAX, 30), 2147483620);
}

TEST_F(MainPanelTest, WiresTheStateToEveryControlAndThePanel) {
  ASSERT_EQ(open(2, [&](PanelRecord& panel) {
              EXPECT_EQ(panel.userData, &state);
              for (const auto& control : panel.controls) {
                // The save field carries neither user data nor an event callback; its text is
                // taken over when the panel closes with OK.
                const bool saveField = control->label == "Save Scene File";
                EXPECT_EQ(control->userData, saveField ? nullptr : &state) << control->label;
              }
              // Each handler has its own instantiation of guardedCallback, so comparing addresses
              // shows both that the guard is in place and which handler is behind it.
              EXPECT_EQ(at(panel, 1).drawCallback, guardedCallback<drawDopeSheet>);
              EXPECT_EQ(at(panel, 1).eventCallback, nullptr);
              EXPECT_EQ(at(panel, 2).eventCallback, guardedCallback<onRowSlider>);
              EXPECT_EQ(at(panel, 3).eventCallback, guardedCallback<onFrameSlider>);
              EXPECT_EQ(at(panel, 4).eventCallback, guardedCallback<onNameSlider>);
              for (int button = 5; button <= 18; ++button) {  // One, Multi, the command buttons
                EXPECT_NE(at(panel, button).eventCallback, nullptr) << at(panel, button).label;
              }
              EXPECT_EQ(at(panel, 19).eventCallback, nullptr);
              // These handles are compared while the panel is open, since they refer to its
              // controls.
              EXPECT_EQ(state.canvas, handleOf(at(panel, 1)));
              EXPECT_EQ(state.rowSlider, handleOf(at(panel, 2)));
              EXPECT_EQ(state.frameSlider, handleOf(at(panel, 3)));
              EXPECT_EQ(state.oneButton, handleOf(at(panel, 5)));
              EXPECT_EQ(state.multiButton, handleOf(at(panel, 6)));
              EXPECT_EQ(state.motionButton, handleOf(at(panel, 11)));
              EXPECT_EQ(state.cutButton, handleOf(at(panel, 12)));
              EXPECT_EQ(state.copyButton, handleOf(at(panel, 13)));
              EXPECT_EQ(state.saveFileControl, handleOf(at(panel, 19)));
              return 0;
            }),
            0);
  EXPECT_EQ(state.mainPanel, nullptr);  // the panel is gone once the stage returns
}

TEST(MainPanel, ModeButtonsShowTheSelectionMode) {
  for (int32_t mode : {SelectionOne, SelectionMulti}) {
    MainPanelRun run;
    run.state.selectionMode = mode;
    run.open(1, [&](PanelRecord& panel) {
      EXPECT_EQ(labelled(panel, "One").integer, mode == SelectionOne ? 1 : 0);
      EXPECT_EQ(labelled(panel, "Multi").integer, mode == SelectionMulti ? 1 : 0);
      return 0;
    });
  }
}

struct CloseCase {
  const char* typed;  // into "Save Scene File"; null: left as shown
  int32_t result;     // what openPanel gives: nonzero is OK
  int32_t stage;
  const char* savePath;
};

// Any nonzero result is reported as stage 1, so 7 acts like 1. OK copies the field even when it
// was emptied, while Cancel drops what was typed.
TEST(MainPanel, OkTakesTheSavePathBackAndCancelKeepsIt) {
  const CloseCase cases[] = {
      {"out/new.lws", 1, 1, "out/new.lws"},
      {nullptr, 1, 1, "before.lws"},
      {"", 1, 1, ""},
      {"out/new.lws", 0, 0, "before.lws"},
      {"out/new.lws", 7, 1, "out/new.lws"},
  };
  for (const CloseCase& c : cases) {
    MainPanelRun run;
    std::strcpy(run.state.savePath, "before.lws");
    std::string shown;
    const int32_t stage = run.open(1, [&](PanelRecord& panel) {
      ControlRecord& field = labelled(panel, "Save Scene File");
      // Read before any typing, to show that the field was filled from savePath on opening.
      shown = field.text;
      if (c.typed) host::enterText(field, c.typed);
      return c.result;
    });
    EXPECT_EQ(shown, "before.lws");
    EXPECT_EQ(stage, c.stage);
    EXPECT_STREQ(run.state.savePath, c.savePath);
  }
}

// The 300 characters must outnumber kPathSize - 1 for a cut to happen. The last byte of savePath
// is kept for the terminator, which the std::string built below relies on.
TEST_F(MainPanelTest, ALongSavePathIsCutToTheField) {
  const int32_t stage = open(1, [&](PanelRecord& panel) {
    host::enterText(labelled(panel, "Save Scene File"), std::string(300, 'a'));
    return 1;
  });
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(std::string(state.savePath), std::string(kPathSize - 1, 'a'));
}

TEST(MainPanel, APanelOrControlRefusedByTheHostEndsTheStage) {
  // The cases refuse the panel itself, its first control, a late button and the last control, so
  // that building stops at different depths.
  for (const std::string refused : {"panel", "Canvas", "Reduction", "Save Scene File"}) {
    MainPanelRun run;
    if (refused == "panel") {
      run.panels.refusePanel("Keyloom version 1.3");
    } else {
      run.panels.refuseControl(refused == "Canvas" ? "" : refused);
    }
    EXPECT_EQ(run.open(2), 0) << refused;
    EXPECT_FALSE(run.opened) << refused;
    // An ASSERT, because the next lines index shown[0]; exactly one message is expected per
    // refusal.
    ASSERT_EQ(run.host.shown.size(), 1u) << refused;
    EXPECT_EQ(run.host.shown[0].first, "Couldn't open the panel !!");
    EXPECT_FALSE(run.host.shown[0].hasSecond);
    // A panel that was made before one of its controls was refused must be destroyed too, not left
    // half built.
    for (const fake::MadePanel& panel : run.panels.made) EXPECT_TRUE(panel.destroyed) << refused;
  }
}

TEST_F(MainPanelTest, EachSliderMovesOnlyItsOwnFieldAndRedraws) {
  struct SliderCase {
    const char* name;
    int32_t number;
    int32_t value;
    // A pointer to member lets one loop both check the field a slider owns and compare the other
    // two.
    int32_t EditorState::*field;
  };
  // The values lie inside the ranges: 40 items allow rows up to 5, a last frame of 200 allows
  // frames up to 150, and the name slider ends at 64.
  const SliderCase sliders[] = {{"row", 2, 3, &EditorState::firstRow},
                                {"frame", 3, 20, &EditorState::viewStart},
                                {"name", 4, 64, &EditorState::nameScroll}};
  state.lastFrame = 200;
  open(40, [&](PanelRecord& panel) {
    for (const SliderCase& slider : sliders) {
      // Taken anew for each slider, because the moves made by earlier ones stay in the state.
      const EditorState before = state;
      const std::vector<std::string> shown = fake::pictureOf(at(panel, 1));
      host::enterInteger(at(panel, slider.number), slider.value);
      EXPECT_EQ(state.*slider.field, slider.value) << slider.name;
      EXPECT_NE(fake::pictureOf(at(panel, 1)), shown) << slider.name;  // drawn anew
      for (const SliderCase& other : sliders) {
        if (other.field != slider.field) {
          EXPECT_EQ(state.*other.field, before.*other.field) << slider.name;
        }
      }
    }
    return 0;
  });
}

TEST_F(MainPanelTest, SlidersTakeTheHostsValueUnclamped) {
  open(2, [&](PanelRecord& panel) {
    ControlRecord& frames = at(panel, 3);
    frames.integer = 5000;  // beyond the range: the module takes what the host gives
    // Setting the number and calling the callback by hand, without host::enterInteger, hands the
    // handler a value outside the slider's range.
    frames.eventCallback(handleOf(frames), frames.userData);
    return 0;
  });
  // Closing leaves the view where it was; only the next opening puts it back to frame 0.
  EXPECT_EQ(state.viewStart, 5000);
}

}  // namespace
