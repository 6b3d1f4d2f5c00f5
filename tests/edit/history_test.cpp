// Undo and redo through the command layer, in process against the stand-in host: which runs make
// a step, what undo and redo give back, the limits, and the road when the handler gives no
// motion for a copy.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "edit/history.h"
#include "editing_host.h"
#include "faults/fault_plan.h"
#include "envelope/motion_store.h"
#include "hostapi/value_cells.h"
#include "panel/commands.h"

namespace {

using edittest::EditingHost;
using Frames = std::vector<int32_t>;
using Motions = std::vector<Frames>;  // the frames of items 0 and 1

// Item 0, current, holds keys at 0, 10, 20, 30 (10 and 20 marked); item 1 keys at 0, 5, 15 (5
// marked). Item 2 holds keys at 0 and 7 (7 marked) and stands for the history made before: its
// Delete is undone, so the redo list holds one step when a case begins.
const Motions kScene = {{0, 10, 20, 30}, {0, 5, 15}};
const Motions kMarks = {{10, 20}, {5}};

void setUpScene(EditingHost& host) {
  host.addItems({{{0}, {10, true}, {20, true}, {30}}, {{0}, {5, true}, {15}}, {{0}, {7, true}}});
  host.state.scene.currentItem = 2;
  runCommand(host.state, DeleteCommand);
  runCommand(host.state, UndoCommand);
  host.state.scene.currentItem = 0;
}

void selectBoth(EditingHost& host) {
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[0] = host.state.scene.itemSelected[1] = 1;
}

void copyItemZero(EditingHost& host) { runCommand(host.state, CopyCommand); }

Motions framesOf(const EditingHost& host) { return {host.frames(0), host.frames(1)}; }
Motions marksOf(const EditingHost& host) { return {host.markedFrames(0), host.markedFrames(1)}; }

struct HistoryCase {
  const char* what;
  CommandId command;
  std::string answers;  // the user's part in the dialog or motion panel
  std::function<void(EditingHost&)> setUp;
  Motions after;        // unchanged from kScene when the run makes no step
  bool makesStep;
};

std::string motionPanel(const char* answers) {
  return std::string("expect panel \"Keyloom version 1.3\"\n") + answers;
}

const std::vector<HistoryCase>& historyCases() {
  static const std::vector<HistoryCase> cases = {
      {"cut", CutCommand, "", nullptr, {{0, 30}, {0, 5, 15}}, true},
      {"paste", PasteCommand, "set \"Paste Frame\" 40\nok\n", copyItemZero,
       {{0, 10, 20, 30, 40, 50}, {0, 5, 15}}, true},
      {"paste into both items", PasteCommand, "set \"Paste Frame\" 1\nok\n",
       [](EditingHost& h) { copyItemZero(h); selectBoth(h); },
       {{0, 1, 11, 20, 30}, {0, 1, 11, 15}}, true},
      {"delete in MULTI mode", DeleteCommand, "", selectBoth, {{0, 30}, {0, 15}}, true},
      {"shift", ShiftCommand,
       "set \"Low Frame\" 10\nset \"High Frame\" 20\nset \"Shift Frames by\" 5\nok\n", nullptr,
       {{0, 15, 25, 30}, {0, 5, 15}}, true},
      {"scale", ScaleCommand,
       "set \"Low Frame\" 10\nset \"High Frame\" 30\nset \"Scale Frames by\" 0.5\nok\n", nullptr,
       {{0, 10, 15, 20}, {0, 5, 15}}, true},
      {"reduction", ReductionCommand, "set \"Step 1/\" 2\nok\n", nullptr,
       {{0, 20, 30}, {0, 5, 15}}, true},
      {"motion panel", MotionPanelCommand, motionPanel("set \"Frame\" 35\nok\n"), nullptr,
       {{10, 20, 30, 35}, {0, 5, 15}}, true},
      {"motion panel, the motion removed", MotionPanelCommand,
       motionPanel("press \"Remove Motion\"\n"), nullptr, {{}, {0, 5, 15}}, true},
      // Runs that change no motion.
      {"shift by 0", ShiftCommand,
       "set \"Low Frame\" 0\nset \"High Frame\" 100\nset \"Shift Frames by\" 0\nok\n", nullptr,
       kScene, false},
      {"shift of a range without keys", ShiftCommand,
       "set \"Low Frame\" 40\nset \"High Frame\" 90\nset \"Shift Frames by\" 5\nok\n", nullptr,
       kScene, false},
      {"scale by 1", ScaleCommand,
       "set \"Low Frame\" 0\nset \"High Frame\" 100\nset \"Scale Frames by\" 1\nok\n", nullptr,
       kScene, false},
      {"scale cancelled", ScaleCommand, "cancel\n", nullptr, kScene, false},
      {"reduction by 1", ReductionCommand, "set \"Step 1/\" 1\nok\n", nullptr, kScene, false},
      {"motion panel cancelled", MotionPanelCommand,
       motionPanel("set \"Frame\" 35\ncancel\n"), nullptr, kScene, false},
      {"motion panel closed without an edit", MotionPanelCommand, motionPanel("ok\n"),
       nullptr, kScene, false},
      // The backup's copy is the first copyMotion, the copy back the second.
      {"motion panel cancelled, the backup not copied back", MotionPanelCommand,
       motionPanel("set \"Frame\" 35\ncancel\n"),
       [](EditingHost&) { host::faultPlan().copyCalls = {host::copyMotionCalls() + 2}; }, kScene,
       false},
      {"scale by the factor the dialog starts at", ScaleCommand,
       "set \"Low Frame\" 10\nset \"High Frame\" 30\nok\n", nullptr, kScene, false},
      {"cut in MULTI mode", CutCommand, "", selectBoth, kScene, false},
      {"paste with nothing copied", PasteCommand, "", nullptr, kScene, false},
      {"delete with nothing marked", DeleteCommand, "",
       [](EditingHost& h) { runCommand(h.state, DeselectAllCommand); }, kScene, false},
  };
  return cases;
}

TEST(History, EachUndoableRunMakesOneStepOnlyWhenAMotionChanged) {
  for (const HistoryCase& c : historyCases()) {
    SCOPED_TRACE(c.what);
    EditingHost host(c.answers);
    setUpScene(host);
    if (c.setUp) c.setUp(host);
    const Motions marks = marksOf(host);
    runCommand(host.state, c.command);
    ASSERT_EQ(framesOf(host), c.after);
    EXPECT_EQ(host.frames(2), (Frames{0, 7}));

    const int redraws = host.redraws;
    runCommand(host.state, UndoCommand);
    if (c.makesStep) {
      EXPECT_EQ(framesOf(host), kScene);
      EXPECT_EQ(marksOf(host), marks);  // the marks they had when they were kept
      EXPECT_EQ(host.redraws, redraws + 1);
      runCommand(host.state, RedoCommand);
      EXPECT_EQ(framesOf(host), c.after);
      // The new step emptied the redo list: item 2's Delete does not come back.
      runCommand(host.state, RedoCommand);
      EXPECT_EQ(host.frames(2), (Frames{0, 7}));
      EXPECT_EQ(host.redraws, redraws + 2);
    } else {
      // Nothing to undo; the redo list is as it was and still gives item 2's Delete.
      EXPECT_EQ(host.redraws, redraws);
      runCommand(host.state, RedoCommand);
      EXPECT_EQ(framesOf(host), kScene);
      EXPECT_EQ(host.frames(2), Frames{0});
    }
    EXPECT_FALSE(host.scriptFailed());
  }
}

TEST(History, UndoAndRedoHandMotionsOverWithoutCopying) {
  EditingHost host;
  setUpScene(host);
  Motion* before = host.state.scene.items[0].motion;
  runCommand(host.state, CutCommand);
  Motion* after = host.state.scene.items[0].motion;
  const long long motions = host::newMotionCalls();
  runCommand(host.state, UndoCommand);
  EXPECT_EQ(host.state.scene.items[0].motion->keyCount, 4);
  EXPECT_NE(host.state.scene.items[0].motion, before);  // the copy kept, not the motion cut
  runCommand(host.state, RedoCommand);
  EXPECT_EQ(host.state.scene.items[0].motion, after);
  EXPECT_EQ(host::newMotionCalls(), motions);
}

// Item 0's keys above frame 0 one frame later, `times` times.
void shiftOnward(EditingHost& host, int times) {
  for (int i = 0; i < times; ++i) runCommand(host.state, ShiftCommand);
}

std::string shiftAnswers(int times) {
  std::string answers;
  for (int i = 0; i < times; ++i) {
    answers += "set \"Low Frame\" 1\nset \"High Frame\" 1000\nset \"Shift Frames by\" 1\nok\n";
  }
  return answers;
}

int undoAll(EditingHost& host) {
  int undone = 0;
  while (true) {
    const int redraws = host.redraws;
    runCommand(host.state, UndoCommand);
    if (host.redraws == redraws) return undone;
    ++undone;
  }
}

TEST(History, TheOldestStepsGoOverEitherLimit) {
  struct LimitCase {
    const char* what;
    std::optional<int32_t> steps;  // none: the limits as the state starts with them
    int64_t keys;
    int shifts;
    int undoable;
  };
  // Each shift of item 0 makes a step that holds its four keys.
  const LimitCase cases[] = {
      {"three steps at most", 3, kHistoryKeyLimit, 5, 3},
      {"nine keys at most", kHistoryStepLimit, 9, 5, 2},
      {"one step over the key limit stays alone", kHistoryStepLimit, 2, 3, 1},
      {"the limits the state starts with", std::nullopt, 0, 101, 100},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditingHost host(shiftAnswers(c.shifts));
    host.addItems({edittest::keysAt({0, 10, 20, 30})});
    if (c.steps) {
      host.state.scene.historyStepLimit = *c.steps;
      host.state.scene.historyKeyLimit = c.keys;
    }
    shiftOnward(host, c.shifts);
    EXPECT_EQ(undoAll(host), c.undoable);
    const int32_t by = c.shifts - c.undoable;
    EXPECT_EQ(host.frames(0), (Frames{0, 10 + by, 20 + by, 30 + by}));
  }
}

// A step holds the keys of the copy it keeps, not those the motion has after the operation: a
// Cut of two of four keys makes a step of four keys, and with the shift after it (two keys) the
// two steps are over a limit of five.
TEST(History, TheKeyLimitCountsTheKeysOfTheCopiesHeld) {
  EditingHost host(shiftAnswers(1));
  host.addItems({{{0}, {10, true}, {20, true}, {30}}});
  host.state.scene.historyKeyLimit = 5;
  runCommand(host.state, CutCommand);
  shiftOnward(host, 1);
  EXPECT_EQ(undoAll(host), 1);
  EXPECT_EQ(host.frames(0), (Frames{0, 30}));
}

TEST(History, ACopyTheHandlerRefusesIsMadeAgainOnAnEmptiedHistory) {
  const std::function<void(EditingHost&)> refusals[] = {
      [](EditingHost& h) { h.refuseNextMotion(); },
      [](EditingHost&) { host::faultPlan().copyCalls = {host::copyMotionCalls() + 1}; },
  };
  for (const auto& refuse : refusals) {
    EditingHost host(shiftAnswers(2));
    host.addItems({edittest::keysAt({0, 10, 20, 30})});
    shiftOnward(host, 1);
    refuse(host);
    shiftOnward(host, 1);
    EXPECT_EQ(host.frames(0), (Frames{0, 12, 22, 32}));
    EXPECT_EQ(host.messages(), std::vector<std::string>{});
    EXPECT_EQ(undoAll(host), 1);  // the first shift's step went with the history
    EXPECT_EQ(host.frames(0), (Frames{0, 11, 21, 31}));
  }
}

TEST(History, WithoutMemoryForTheCopiesTheOperationDoesNotRun) {
  EditingHost host(shiftAnswers(2));
  host.addItems({edittest::keysAt({0, 10, 20, 30})});
  shiftOnward(host, 1);
  const long long next = host::newMotionCalls() + 1;
  host::faultPlan().motionCalls = {next, next + 1};
  shiftOnward(host, 1);
  EXPECT_EQ(host.frames(0), (Frames{0, 11, 21, 31}));
  EXPECT_EQ(host.messages(), std::vector<std::string>{"message \"Couldn't allocate memory !!\""});
  EXPECT_EQ(undoAll(host), 0);
}

TEST(History, AChangedMotionIsOneThatDiffersInWhatTheSceneHolds) {
  EditingHost host;
  host.addItems({edittest::keysAt({0, 10})});
  const Motion& motion = *host.state.scene.items[0].motion;
  Motion copy{};
  MotionKey keys[2];
  const auto copyAgain = [&] {
    copy = motion;
    copy.firstKey = &keys[0];
    keys[0] = *motion.firstKey;
    keys[1] = *motion.firstKey->next;
    keys[0].next = &keys[1];
    keys[1].next = nullptr;
  };
  copyAgain();
  EXPECT_FALSE(motionsDiffer(motion, copy));
  const std::vector<std::function<void()>> changes = {
      [&] { copy.keyCount = 1; },       [&] { copy.channelCount = 3; },
      [&] { copy.endBehavior = 2; },    [&] { keys[1].frame = 11; },
      [&] { keys[1].linear = 1; },      [&] { keys[1].tension = 0.5; },
      [&] { keys[0].continuity = 1; },  [&] { keys[0].bias = -1; },
      [&] { keys[1].values[8] = 2.5; },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    copyAgain();
    changes[i]();
    EXPECT_TRUE(motionsDiffer(motion, copy)) << i;
  }
  // Marks (the place after the channels) and lastKeyFrame are not the motion's content.
  copyAgain();
  keys[1].values[9] = 1.0;
  copy.lastKeyFrame = 99;
  EXPECT_FALSE(motionsDiffer(motion, copy));
}

}  // namespace
