#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entry/report.h"
#include "entry/stages.h"
#include "support/fake_host.h"

namespace {

constexpr const char* kLabel = "Original Scene File";

struct PanelRow {
  const char* what;
  bool refusePanel;
  bool refuseControl;
  int32_t userCloses;  // openPanel's result: nonzero OK
  int32_t result;
  const char* scenePathAfter;
  const char* message;  // null: none
};

TEST(SceneFilePanel, OutcomesOfThePanel) {
  const PanelRow rows[] = {
      {"ok takes the chosen path", false, false, 1, 1, "picked.lws", nullptr},
      {"cancel keeps the remembered path", false, false, 0, 0, "remembered.lws", nullptr},
      {"no panel: the run goes on quietly", true, false, 1, 1, "remembered.lws", nullptr},
      {"no control: the run stops", false, true, 1, 0, "remembered.lws", kMsgPanelFailed},
  };
  for (const PanelRow& row : rows) {
    SCOPED_TRACE(row.what);
    fake::Host host;
    if (row.refusePanel) host.refusedPanels.insert(kPanelTitle);
    if (row.refuseControl) host.refusedControls.insert(kLabel);
    std::string shownAtOpen;
    host.onOpen = [&](fake::Panel& panel) {
      fake::Control* file = panel.control(kLabel);
      shownAtOpen = file->text;
      file->text = "picked.lws";
      return row.userCloses;
    };
    EditorState state = host.makeState();
    std::strcpy(state.scenePath, "remembered.lws");

    EXPECT_EQ(askSceneFile(state), row.result);
    EXPECT_STREQ(state.scenePath, row.scenePathAfter);
    if (row.message) {
      ASSERT_EQ(host.shown.size(), 1u);
      EXPECT_EQ(host.shown[0].first, row.message);
      EXPECT_FALSE(host.shown[0].hasSecond);
    } else {
      EXPECT_TRUE(host.shown.empty());
    }
    if (row.refusePanel) {
      EXPECT_TRUE(host.panelsMade.empty());
      continue;
    }
    fake::Panel& panel = *host.lastPanel();
    EXPECT_EQ(panel.title, kPanelTitle);
    EXPECT_TRUE(panel.destroyed);
    if (row.refuseControl) {
      EXPECT_TRUE(panel.openFlags.empty());
      continue;
    }
    ASSERT_EQ(panel.controls.size(), 1u);
    const fake::Control& file = *panel.controls[0];
    EXPECT_EQ(file.type, "FileControl");
    EXPECT_EQ(file.descriptor.kind, DescriptorText);
    EXPECT_EQ(file.descriptor.values[0], 64);
    EXPECT_EQ(shownAtOpen, "remembered.lws");
    EXPECT_EQ(panel.openFlags, std::vector<int32_t>{KL_OPEN_DIALOG});
  }
}

TEST(SceneFilePanel, ALongerPathThanTheFieldHoldsIsCutToFit) {
  fake::Host host;
  host.onOpen = [](fake::Panel& panel) {
    panel.control(kLabel)->text = std::string(400, 'p');
    return 1;
  };
  EditorState state = host.makeState();
  EXPECT_EQ(askSceneFile(state), 1);
  EXPECT_EQ(std::string(state.scenePath), std::string(kPathSize - 1, 'p'));
}

}  // namespace
