/*
 * Runs askSceneFile against a fake host and a fake panel service, and checks its result, the scene
 * path it leaves, the messages shown and the panel it built. The fake calls whileOpen while the
 * panel is open, which is where a test plays the user: it reads the control, enters a path and
 * returns the closing answer. The flags of each opening are caught by a wrapper put in the service
 * table, which works through two globals that each row sets afresh.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "state/report.h"
#include "entry/stages.h"
#include "support/fake_host.h"
#include "panels/control_metrics.h"
#include "support/fake_panel.h"

namespace {

constexpr const char* kLabel = "Original Scene File";

// The flags of every openPanel call, passed on to the fake panel host.
std::vector<int32_t> g_openFlags;
// The fake's own openPanel, kept here because the wrapper must be a plain function pointer and so
// cannot capture it.
int32_t (*g_openPanel)(HostPanel*, int32_t) = nullptr;
int32_t openRecordingFlags(HostPanel* panel, int32_t flags) {
  g_openFlags.push_back(flags);
  return g_openPanel(panel, flags);
}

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
    fake::PanelHost panels;
    // Saved before the table entry is replaced; in the other order the wrapper would call itself
    // without end.
    g_openPanel = panels.services.openPanel;
    panels.services.openPanel = openRecordingFlags;
    // The list is global, so flags from the row before would otherwise count here.
    g_openFlags.clear();
    if (row.refusePanel) panels.refusePanel(kPanelTitle);
    if (row.refuseControl) panels.refuseControl(kLabel);
    std::string shownAtOpen;
    std::size_t controlCount = 0;
    ControlDescriptor given{};
    const char* typeName = "";
    // Copies out what the panel holds while it is open; the checks come after askSceneFile has
    // returned and the panel is destroyed.
    panels.whileOpen = [&](fake::PanelRecord& panel) {
      controlCount = panel.controls.size();
      fake::ControlRecord& file = fake::labelled(panel, kLabel);
      typeName = host::controlTypeName(file.type);
      given = file.descriptor;
      shownAtOpen = file.text;
      // Entered in the cancel row too, so the remembered path found there afterwards shows that a
      // cancelled entry is dropped.
      host::enterText(file, "picked.lws");
      return row.userCloses;
    };
    EditorState state = host.makeState();
    state.panels = &panels.services;
    std::strcpy(state.scene.scenePath, "remembered.lws");

    EXPECT_EQ(askSceneFile(state), row.result);
    EXPECT_STREQ(state.scene.scenePath, row.scenePathAfter);
    if (row.message) {
      ASSERT_EQ(host.shown.size(), 1u);
      EXPECT_EQ(host.shown[0].first, row.message);
      EXPECT_FALSE(host.shown[0].hasSecond);
    } else {
      EXPECT_TRUE(host.shown.empty());
    }
    if (row.refusePanel) {
      EXPECT_TRUE(panels.made.empty());
      continue;
    }
    ASSERT_EQ(panels.made.size(), 1u);
    EXPECT_EQ(panels.made[0].title, kPanelTitle);
    EXPECT_TRUE(panels.made[0].destroyed);
    if (row.refuseControl) {
      // The panel was made and destroyed again, but without its control it must not be opened.
      EXPECT_TRUE(g_openFlags.empty());
      continue;
    }
    EXPECT_EQ(controlCount, 1u);
    EXPECT_STREQ(typeName, "FileControl");
    EXPECT_EQ(given.kind, DescriptorText);
    EXPECT_EQ(given.values[0], 64);
    EXPECT_EQ(shownAtOpen, "remembered.lws");
    EXPECT_EQ(g_openFlags, std::vector<int32_t>{KL_OPEN_DIALOG});
  }
}

TEST(SceneFilePanel, ALongerPathThanTheFieldHoldsIsCutToFit) {
  fake::Host host;
  fake::PanelHost panels;
  panels.whileOpen = [](fake::PanelRecord& panel) {
    fake::labelled(panel, kLabel).text = std::string(400, 'p');
    return 1;
  };
  EditorState state = host.makeState();
  state.panels = &panels.services;
  EXPECT_EQ(askSceneFile(state), 1);
  // Of the 400 characters kPathSize - 1 remain, which leaves the last byte of the field for the
  // terminator.
  EXPECT_EQ(std::string(state.scene.scenePath), std::string(kPathSize - 1, 'p'));
}

}  // namespace
