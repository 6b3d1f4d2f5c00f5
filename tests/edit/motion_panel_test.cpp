// The current item's motion in the envelope handler's motion panel: kept, restored or replaced
// by the panel's result, with the backup given back on every way out or, when the handler
// cannot copy it back, become the motion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/motion_edit.h"
#include "editing_host.h"
#include "panel/commands.h"
#include "envelope/envelope_table.h"
#include "envelope/motion_store.h"
#include "faults/fault_plan.h"

namespace {

using edittest::EditingHost;

// The flag after a frame marks that key, so 10 is the one marked frame and the cases can tell
// whether its mark outlasts the panel.
const std::vector<edittest::KeySpec> kKeys = {{0}, {10, true}, {20}};

struct ResultCase {
  const char* answers;  // in the motion panel, which opens on the first key
  std::vector<std::string> transcript;
  std::vector<int32_t> frames;
  std::vector<int32_t> marked;
  int32_t lastKeyFrame;
  double firstValue;
  bool copyBackRefused = false;  // the handler refuses to copy the backup back
};

TEST(MotionPanel, TheResultKeepsRestoresOrRemovesTheMotion) {
  const ResultCase cases[] = {
      {"set \"Frame\" 30\nset \"X Position\" 7\nok\n",
       {"panel open \"Keyloom version 1.3\"", "panel close \"Keyloom version 1.3\" ok",
        "motion edit 1"},
       {10, 20, 30}, {10}, 30, 10.0},
      {"set \"Frame\" 30\nset \"X Position\" 7\npress \"Add Key\"\ncancel\n",
       {"panel open \"Keyloom version 1.3\"", "panel close \"Keyloom version 1.3\" cancel",
        "motion edit 0"},
       {0, 10, 20}, {10}, 20, 0.0},
      {"press \"Remove Motion\"\n",
       {"panel open \"Keyloom version 1.3\"", "panel close \"Keyloom version 1.3\" cancel",
        "motion edit -1"},
       {}, {}, 0, 0.0},
      // The backup itself becomes the motion, with no word: the cancel holds.
      {"set \"Frame\" 30\nset \"X Position\" 7\npress \"Add Key\"\ncancel\n",
       {"panel open \"Keyloom version 1.3\"", "panel close \"Keyloom version 1.3\" cancel",
        "motion edit 0"},
       {0, 10, 20}, {10}, 20, 0.0, true},
  };
  for (const ResultCase& c : cases) {
    EditingHost host(std::string("expect panel \"Keyloom version 1.3\"\n") + c.answers);
    host.addItems({edittest::keysAt({5}), kKeys});
    host.state.scene.currentItem = 1;
    // The backup's copy is the first copyMotion, the copy back the second.
    if (c.copyBackRefused) host::faultPlan().copyCalls = {host::copyMotionCalls() + 2};
    runCommand(host.state, MotionPanelCommand);
    EXPECT_EQ(host.transcript(), c.transcript) << c.answers;
    EXPECT_EQ(host.frames(1), c.frames) << c.answers;
    EXPECT_EQ(host.markedFrames(1), c.marked) << c.answers;
    const Motion& motion = *host.state.scene.items[1].motion;
    EXPECT_EQ(motion.lastKeyFrame, c.lastKeyFrame) << c.answers;
    EXPECT_EQ(motion.keyCount, static_cast<int32_t>(c.frames.size())) << c.answers;
    EXPECT_EQ(motion.channelCount, 9);
    if (motion.firstKey) {
      EXPECT_EQ(motion.firstKey->values[0], c.firstValue) << c.answers;
    }
    EXPECT_EQ(host.frames(0), std::vector<int32_t>{5});
    EXPECT_EQ(host.redraws, 1);  // the keys shown as the panel left them
  }
}

// Without a motion to replace the removed one, the motion is put back as it was before the
// panel, the key added in it gone.
TEST(MotionPanel, MessagesWhenTheHandlerGivesNoMotion) {
  // The first newMotion is the backup's, the second the replacement's.
  for (int refused : {1, 2}) {
    EditingHost host(refused == 1 ? "" : "press \"Add Key\"\npress \"Remove Motion\"\n");
    host.addItems({kKeys});
    const Motion* before = host.state.scene.items[0].motion;
    host.refuseNextMotion();
    if (refused == 2) {
      // Let the backup through and refuse the one after it.
      host::faultPlan().motionCalls = {host::newMotionCalls() + 2};
    }
    runCommand(host.state, MotionPanelCommand);
    const std::vector<std::string> messages = host.messages();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), refused == 1 ? "message \"Couldn't display motion panel !!\""
                                            : "message \"Couldn't remove motion !!\"");
    EXPECT_EQ(host.state.scene.items[0].motion, before);
    EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10, 20}));
  }
}

// Both are globals because the handler's entries are plain functions that can capture nothing, and
// the state points at the table while the command runs.
EnvelopeHandler g_handler;
MotionPanelDesc g_described;

// A result other than 0 means that the copy failed.
int32_t failedCopy(const Motion*, Motion*) { return 1; }
// Stands in for the panel: it keeps a copy of the description for the test to read after the call,
// and opens nothing.
int32_t describedOnly(Motion*, const MotionPanelDesc* description) {
  g_described = *description;
  return 1;
}

TEST(MotionPanel, AFailedBackupCopyIsReportedAndTheBackupGivenBack) {
  EditingHost host;
  host.addItems({kKeys});
  // A copy of the table is changed, so the shared one stays whole for other tests.
  g_handler = *host::envelopeHandlerTable();
  g_handler.copyMotion = failedCopy;
  host.state.envelopes = &g_handler;
  const long long motionsBefore = host::newMotionCalls();
  runCommand(host.state, MotionPanelCommand);
  host.state.envelopes = host::envelopeHandlerTable();
  // One call more is the backup's own; no replacement is asked for.
  EXPECT_EQ(host::newMotionCalls(), motionsBefore + 1);
  EXPECT_EQ(host.transcript(),
            std::vector<std::string>{"message \"Couldn't display motion panel !!\""});
  EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10, 20}));
}

TEST(MotionPanel, DescribesTheNineChannelsOfASceneItem) {
  EditingHost host;
  host.addItems({kKeys});
  g_handler = *host::envelopeHandlerTable();
  g_handler.editMotion = describedOnly;
  host.state.envelopes = &g_handler;
  runCommand(host.state, MotionPanelCommand);
  host.state.envelopes = host::envelopeHandlerTable();
  EXPECT_EQ(g_described.panels, host.state.panels);
  EXPECT_STREQ(g_described.title, "Keyloom version 1.3");
  const char* names[] = {"X Position", "Y Position", "Z Position", "Heading", "Pitch",
                         "Bank",       "X Scale",    "Y Scale",    "Z Scale"};
  for (int i = 0; i < 9; ++i) {
    EXPECT_STREQ(g_described.channels[i].name, names[i]);
    // Channels 3 to 5, Heading to Bank, are angles.
    const bool angle = i >= 3 && i < 6;
    EXPECT_EQ(g_described.channels[i].minimum, angle ? -360.0f : 0.0f) << names[i];
    EXPECT_EQ(g_described.channels[i].maximum, angle ? 360.0f : 100.0f) << names[i];
  }
  EXPECT_EQ(g_described.end, nullptr);
}

TEST(MotionPanel, DoesNothingInMultiMode) {
  EditingHost host;
  host.addItems({kKeys});
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[0] = 1;
  const long long motionsBefore = host::newMotionCalls();
  runCommand(host.state, MotionPanelCommand);
  EXPECT_EQ(host::newMotionCalls(), motionsBefore);
  EXPECT_EQ(host.transcript(), std::vector<std::string>{});
}

}  // namespace
