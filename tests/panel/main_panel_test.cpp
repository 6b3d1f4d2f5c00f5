#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "entry/stages.h"
#include "panel/dope_sheet.h"
#include "panel/sliders.h"
#include "support/fake_host.h"
#include "support/fake_panel.h"
#include "test_scene.h"

namespace {

using fake::ControlRecord;
using fake::PanelHost;
using fake::PanelRecord;

// One run of the main panel stage against fresh fakes.
struct MainPanelRun {
  MainPanelRun() { state.panels = &panels.services; }

  // Opens the main panel over `itemCount` items; `user` acts while it is open.
  int32_t open(int32_t itemCount, std::function<int32_t(PanelRecord&)> user = nullptr) {
    scene.addItems(itemCount);
    scene.attach(state);
    panels.whileOpen = [this, user](PanelRecord& panel) {
      opened = &panel;
      return user ? user(panel) : 0;
    };
    return openMainPanel(state);
  }

  fake::Host host;
  PanelHost panels;
  paneltest::TestScene scene;
  EditorState state = host.makeState();
  PanelRecord* opened = nullptr;
};

class MainPanelTest : public ::testing::Test, protected MainPanelRun {};

// The stand-in host's `controls` listing, without the value and ghost columns.
std::vector<std::string> placement(const PanelRecord& panel) {
  std::vector<std::string> lines;
  for (const auto& c : panel.controls) {
    lines.push_back("#" + std::to_string(c->number) + " " + c->typeName + " \"" + c->label +
                    "\" x=" + std::to_string(c->x) + " y=" + std::to_string(c->y));
  }
  return lines;
}

TEST_F(MainPanelTest, ControlsStandWhereTheHostsSizesPutThem) {
  ASSERT_EQ(open(36), 0);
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
  EXPECT_EQ(placement(*opened), expected);
  EXPECT_EQ(opened->height, 608);
  EXPECT_EQ(state.canvasX, 20);
  EXPECT_EQ(state.canvasY, 10);
  EXPECT_TRUE(opened->destroyed);
}

TEST_F(MainPanelTest, DescriptorsFollowTheTable) {
  state.lastFrame = 125;
  ASSERT_EQ(open(3), 0);
  const auto descriptor = [&](int32_t number) {
    const ControlDescriptor& d = opened->at(number).descriptor;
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
    run.open(c.itemCount);
    const PanelRecord& panel = *run.opened;
    EXPECT_EQ(panel.controls.at(1)->rangeMax, c.rowMaximum) << c.itemCount << " items";
    EXPECT_EQ(panel.controls.at(2)->rangeMax, c.frameMaximum) << "last frame " << c.lastFrame;
    EXPECT_EQ(panel.controls.at(2)->descriptor.values[1], 0);
    EXPECT_EQ(run.state.viewStart, 0);
  }
}

TEST(SliderMaximum, RoundsTheFramesBeyondOneViewUpToTen) {
  EXPECT_EQ(frameSliderMaximum(125, 60), 70);
  EXPECT_EQ(frameSliderMaximum(60, 60), 10);
  EXPECT_EQ(frameSliderMaximum(59, 60), 0);
  EXPECT_EQ(frameSliderMaximum(-500, 30), 0);
  EXPECT_EQ(frameSliderMaximum(INT32_MAX, 30), 2147483620);
}

TEST_F(MainPanelTest, WiresTheStateToEveryControlAndThePanel) {
  ASSERT_EQ(open(2), 0);
  EXPECT_EQ(opened->userData, &state);
  for (const auto& control : opened->controls) {
    const bool saveField = control->label == "Save Scene File";
    EXPECT_EQ(control->userData, saveField ? nullptr : &state) << control->label;
  }
  EXPECT_EQ(opened->at(1).drawCallback, &drawDopeSheet);
  EXPECT_EQ(opened->at(1).eventCallback, nullptr);
  EXPECT_EQ(opened->at(2).eventCallback, &onRowSlider);
  EXPECT_EQ(opened->at(3).eventCallback, &onFrameSlider);
  EXPECT_EQ(opened->at(4).eventCallback, &onNameSlider);
  for (int32_t button = 5; button <= 18; ++button) {  // One and Multi, then the command buttons
    EXPECT_NE(opened->at(button).eventCallback, nullptr) << opened->at(button).label;
  }
  EXPECT_EQ(opened->at(19).eventCallback, nullptr);
  EXPECT_EQ(state.canvas, &opened->at(1).table);
  EXPECT_EQ(state.rowSlider, &opened->at(2).table);
  EXPECT_EQ(state.frameSlider, &opened->at(3).table);
  EXPECT_EQ(state.oneButton, &opened->at(5).table);
  EXPECT_EQ(state.multiButton, &opened->at(6).table);
  EXPECT_EQ(state.motionButton, &opened->at(11).table);
  EXPECT_EQ(state.cutButton, &opened->at(12).table);
  EXPECT_EQ(state.copyButton, &opened->at(13).table);
  EXPECT_EQ(state.saveFileControl, &opened->at(19).table);
  EXPECT_EQ(state.mainPanel, nullptr);  // the panel is gone once the stage returns
}

TEST(MainPanel, ModeButtonsShowTheSelectionMode) {
  for (int32_t mode : {SelectionOne, SelectionMulti}) {
    MainPanelRun run;
    run.state.selectionMode = mode;
    run.open(1);
    EXPECT_EQ(run.opened->labelled("One").value, mode == SelectionOne ? 1 : 0);
    EXPECT_EQ(run.opened->labelled("Multi").value, mode == SelectionMulti ? 1 : 0);
  }
}

struct CloseCase {
  const char* typed;  // into "Save Scene File"; null: left as shown
  int32_t result;     // what openPanel gives: nonzero is OK
  int32_t stage;
  const char* savePath;
};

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
      ControlRecord& field = panel.labelled("Save Scene File");
      shown = field.text;
      if (c.typed) PanelHost::setText(field, c.typed);
      return c.result;
    });
    EXPECT_EQ(shown, "before.lws");
    EXPECT_EQ(stage, c.stage);
    EXPECT_STREQ(run.state.savePath, c.savePath);
  }
}

TEST_F(MainPanelTest, ALongSavePathIsCutToTheField) {
  const int32_t stage = open(1, [&](PanelRecord& panel) {
    PanelHost::setText(panel.labelled("Save Scene File"), std::string(300, 'a'));
    return 1;
  });
  EXPECT_EQ(stage, 1);
  EXPECT_EQ(std::string(state.savePath), std::string(kPathSize - 1, 'a'));
}

TEST(MainPanel, APanelOrControlRefusedByTheHostEndsTheStage) {
  for (const std::string refused : {"panel", "Canvas", "Reduction", "Save Scene File"}) {
    MainPanelRun run;
    if (refused == "panel") {
      run.panels.refusePanels.push_back("Keyloom version 1.3");
    } else {
      run.panels.refuseControls.push_back(refused == "Canvas" ? "" : refused);
    }
    EXPECT_EQ(run.open(2), 0) << refused;
    EXPECT_EQ(run.opened, nullptr) << refused;
    ASSERT_EQ(run.host.shown.size(), 1u) << refused;
    EXPECT_EQ(run.host.shown[0].first, "Couldn't open the panel !!");
    EXPECT_FALSE(run.host.shown[0].hasSecond);
    for (const auto& panel : run.panels.panels) EXPECT_TRUE(panel->destroyed) << refused;
  }
}

TEST_F(MainPanelTest, EachSliderMovesOnlyItsOwnFieldAndRedraws) {
  struct SliderCase {
    const char* name;
    int32_t number;
    int32_t value;
    int32_t EditorState::*field;
  };
  const SliderCase sliders[] = {{"row", 2, 3, &EditorState::firstRow},
                                {"frame", 3, 20, &EditorState::viewStart},
                                {"name", 4, 64, &EditorState::nameScroll}};
  state.lastFrame = 200;
  open(40, [&](PanelRecord& panel) {
    for (const SliderCase& slider : sliders) {
      const EditorState before = state;
      const int redraws = panel.at(1).redraws;
      PanelHost::set(panel.at(slider.number), slider.value);
      EXPECT_EQ(state.*slider.field, slider.value) << slider.name;
      EXPECT_EQ(panel.at(1).redraws, redraws + 1) << slider.name;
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
    ControlRecord& frames = panel.at(3);
    frames.value = 5000;  // beyond the range: the module takes what the host gives
    frames.eventCallback(&frames.table, frames.userData);
    return 0;
  });
  EXPECT_EQ(state.viewStart, 5000);
}

}  // namespace
