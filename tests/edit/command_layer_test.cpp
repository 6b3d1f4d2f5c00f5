// The command layer's calls around an operation: the main panel raised after every dialog and
// after the motion panel, and the redraw before the raise (dialogs) or after it (the motion
// panel, which draws the item's keys as the panel left them).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing_host.h"
#include "envelope/motion_store.h"
#include "faults/fault_plan.h"
#include "panel/commands.h"

namespace {

using edittest::EditingHost;

// The panel services of the stand-in host with PanelRaise on the main panel recorded: each
// raise notes how often the canvas had been redrawn by then.
struct RaiseRecorder {
  // The host's table is copied and one entry of the copy replaced, so the shared table stays
  // untouched for other tests. The original entry is kept first, because record() passes each call
  // on to it.
  explicit RaiseRecorder(EditingHost& host) : host(host) {
    current = this;
    services = *host.state.panels;
    hostSetPanelTag = services.setPanelTag;
    services.setPanelTag = record;
    host.state.panels = &services;
  }
  ~RaiseRecorder() { current = nullptr; }

  // The table holds plain function pointers with no room for an object, so this static function
  // finds its recorder through `current`. Only one recorder can be in use at a time. Every call is
  // forwarded, whatever its tag or panel, and the host behaves as it would without the recorder.
  static int32_t record(HostPanel* panel, int32_t tag, void* value) {
    if (tag == PanelRaise && panel == current->host.state.panel.mainPanel) {
      // The count is taken at the moment of the raise. A 1 means that the redraw came first; a 0
      // means that it came later or not at all, which the final redraw count tells apart.
      current->raisedAfterRedraws.push_back(current->host.redraws);
    }
    return current->hostSetPanelTag(panel, tag, value);
  }

  static inline RaiseRecorder* current = nullptr;
  EditingHost& host;
  PanelServices services{};
  int32_t (*hostSetPanelTag)(HostPanel*, int32_t, void*) = nullptr;
  std::vector<int> raisedAfterRedraws;
};

// The last two fields together fix the order. {1} with 1 is a redraw followed by a raise, {0} with
// 1 a raise followed by a redraw, {0} with 0 a raise alone, and {} with 0 neither of them.
struct RaiseCase {
  const char* what;
  CommandId command;
  std::string answers;
  std::function<void(EditingHost&)> setUp;
  std::vector<int> raisedAfterRedraws;  // one entry per raise
  int redraws;
};

// Puts the check of the panel's title before the answers, so a case fails if another panel opens.
std::string motionPanel(const char* answers) {
  return std::string("expect panel \"Keyloom version 1.3\"\n") + answers;
}

// Copies the test item's marked key at 10, without which Paste stops at its message and opens no
// dialog.
void copyAKey(EditingHost& host) { runCommand(host.state, CopyCommand); }

// The refusal stays in the global fault plan until the EditingHost of the case is destroyed, which
// resets the plan.
void refuseDialog(const char* title) { host::faultPlan().panelTitles.insert(title); }

// The table is built once, but the set-up functions run later, one per case. The ones that refuse
// a numbered call read the call counter at that point, so their number fits however many calls
// earlier cases made. Adding 2 lets the next call through and refuses the one after it.
const std::vector<RaiseCase>& raiseCases() {
  static const std::vector<RaiseCase> cases = {
      {"select", SelectCommand, "ok\n", nullptr, {1}, 1},
      {"select cancelled", SelectCommand, "cancel\n", nullptr, {0}, 0},
      {"select without a panel", SelectCommand, "", [](EditingHost&) { refuseDialog("Select KeyFrame"); },
       {0}, 0},
      {"select with a field refused", SelectCommand, "",
       [](EditingHost&) { host::faultPlan().controlLabels.insert("Add Frame"); }, {}, 0},
      {"paste", PasteCommand, "set \"Paste Frame\" 50\nok\n", copyAKey, {1}, 1},
      {"paste with nothing copied", PasteCommand, "", nullptr, {}, 0},
      {"shift", ShiftCommand, "set \"High Frame\" 90\nset \"Shift Frames by\" 3\nok\n", nullptr,
       {1}, 1},
      {"shift by 0", ShiftCommand, "ok\n", nullptr, {0}, 0},
      {"scale", ScaleCommand, "ok\n", nullptr, {1}, 1},
      {"reduction", ReductionCommand, "ok\n", nullptr, {1}, 1},
      {"options", OptionsCommand, "ok\n", nullptr, {1}, 1},
      {"keyboard shortcuts", ShortcutsCommand, "ok\n", nullptr, {0}, 0},
      {"motion panel, edits kept", MotionPanelCommand, motionPanel("set \"Frame\" 35\nok\n"),
       nullptr, {0}, 1},
      {"motion panel, edits discarded", MotionPanelCommand, motionPanel("cancel\n"), nullptr, {0},
       1},
      {"motion panel, edits discarded, the backup not copied back", MotionPanelCommand,
       motionPanel("cancel\n"),
       [](EditingHost&) { host::faultPlan().copyCalls = {host::copyMotionCalls() + 2}; }, {0}, 1},
      {"motion panel, the motion removed", MotionPanelCommand,
       motionPanel("press \"Remove Motion\"\n"), nullptr, {0}, 1},
      {"motion panel, no motion to replace the removed one", MotionPanelCommand,
       motionPanel("press \"Remove Motion\"\n"),
       [](EditingHost&) { host::faultPlan().motionCalls = {host::newMotionCalls() + 2}; }, {0}, 1},
      {"motion panel without a backup", MotionPanelCommand, "",
       [](EditingHost& h) { h.refuseNextMotion(); }, {}, 0},
      {"motion panel in MULTI mode", MotionPanelCommand, "",
       [](EditingHost& h) {
         // In MULTI mode the motion panel does not open, so there is neither a raise nor a redraw,
         // even with a single item selected.
         h.state.scene.selectionMode = SelectionMulti;
         h.state.scene.itemSelected[0] = 1;
       },
       {}, 0},
  };
  return cases;
}

// Each case gets a host of its own with the same four keys, of which only the one at 10 is marked.
// The answers are fixed when the host is made, before the set-up runs.
TEST(CommandLayer, RaisesTheMainPanelAfterEveryDialogAndTheMotionPanel) {
  for (const RaiseCase& c : raiseCases()) {
    SCOPED_TRACE(c.what);
    EditingHost host(c.answers);
    host.addItems({{{0}, {10, true}, {20}, {30}}});
    if (c.setUp) c.setUp(host);
    // The recorder comes after the set-up, so that only the command under test is recorded.
    RaiseRecorder recorder(host);
    runCommand(host.state, c.command);
    EXPECT_EQ(recorder.raisedAfterRedraws, c.raisedAfterRedraws);
    EXPECT_EQ(host.redraws, c.redraws);
    EXPECT_FALSE(host.scriptFailed());
  }
}

TEST(CommandLayer, EveryButtonRunsItsCommandInsideTheGuard) {
  for (const char* label : {"One", "Multi", "Select", "Select All", "Shift", "Scale",
                            "Motion Panel", "Cut", "Copy", "Paste", "Delete", "Options",
                            "Auto Scale", "Reduction"}) {
    EXPECT_NE(commandButtonCallback(label), nullptr) << label;
  }
  // These two labels belong to no command of this layer, so the lookup gives null instead of a
  // callback.
  EXPECT_EQ(commandButtonCallback("Undo"), nullptr);
  EXPECT_EQ(commandButtonCallback("Save Scene File"), nullptr);

  EditingHost host;
  host.addItems({{{0}, {10, true}, {20}}});
  // The callback is called as the host would call it, with the state as user data. The control may
  // be null here, since the command is settled by the label that was looked up.
  commandButtonCallback("Delete")(nullptr, &host.state);
  EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 20}));
  EXPECT_EQ(host.redraws, 1);
}

}  // namespace
