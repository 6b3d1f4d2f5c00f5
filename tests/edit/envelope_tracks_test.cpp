// Envelope tracks under the key operations: acting on an item's track acts on the envelopes that
// follow it where keys are marked or moved in time, acting on an envelope's row acts on that
// envelope alone, and the clipboard's operations and Reduction keep to the rows' own tracks.
// Undo gives back every track an operation changed.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "edit/history.h"
#include "edit/move_keys.h"
#include "edit/selection.h"
#include "editing_host.h"
#include "hostapi/value_cells.h"
#include "panel/commands.h"

namespace {

using edittest::EditingHost;
using Frames = std::vector<int32_t>;

constexpr int32_t kObject = 0;
constexpr int32_t kLight = 1;
constexpr int32_t kDissolve = 2;   // follows the object
constexpr int32_t kIntensity = 3;  // follows the light
constexpr int32_t kAmbient = 4;    // the scene's own

struct TrackKeys {
  Frames frames;
  Frames marked;
  bool operator==(const TrackKeys&) const = default;
};

// Every track's keys as the scene starts: one marked key in each.
const std::vector<TrackKeys> kStart = {
    {{0, 10, 20, 30}, {10}}, {{0, 10, 20}, {20}}, {{0, 10, 30}, {10}}, {{0, 20}, {20}},
    {{0, 10}, {10}}};

void setUpTracks(EditingHost& host) {
  std::vector<std::vector<edittest::KeySpec>> items;
  for (int32_t track = kObject; track <= kLight; ++track) {
    items.emplace_back();
    for (int32_t frame : kStart[track].frames) {
      items.back().push_back({frame, frame == kStart[track].marked[0]});
    }
  }
  host.addItems(items);
  const std::map<int32_t, std::pair<int32_t, const char*>> envelopes = {
      {kDissolve, {kObject, "ObjDissolve"}},
      {kIntensity, {kLight, "LgtIntensity"}},
      {kAmbient, {-1, "AmbientIntensity"}}};
  for (const auto& [track, made] : envelopes) {
    std::vector<edittest::KeySpec> keys;
    for (int32_t frame : kStart[track].frames) {
      keys.push_back({frame, frame == kStart[track].marked[0]});
    }
    EXPECT_EQ(host.addEnvelope(made.first, made.second, keys), track);
  }
}

std::vector<TrackKeys> keysOf(const EditingHost& host) {
  std::vector<TrackKeys> tracks;
  for (int32_t track = 0; track < host.state.scene.trackCount; ++track) {
    tracks.push_back({host.frames(track), host.markedFrames(track)});
  }
  return tracks;
}

std::size_t undoSteps(const EditingHost& host) {
  return host.state.scene.history != nullptr ? host.state.scene.history->undo.size() : 0;
}

struct OperationCase {
  const char* what;
  int32_t current;  // ONE mode
  CommandId command;
  const char* answers;
  std::map<int32_t, TrackKeys> changed;  // every other track stays as it started
  bool copyFirst = false;                // Copy runs before, for Paste
};

const OperationCase kOperations[] = {
    {"select all, item", kObject, SelectAllCommand, "",
     {{kObject, {{0, 10, 20, 30}, {0, 10, 20, 30}}}, {kDissolve, {{0, 10, 30}, {0, 10, 30}}}}},
    {"select all, envelope", kDissolve, SelectAllCommand, "",
     {{kDissolve, {{0, 10, 30}, {0, 10, 30}}}}},
    {"select all, scene envelope", kAmbient, SelectAllCommand, "",
     {{kAmbient, {{0, 10}, {0, 10}}}}},
    {"deselect all, item", kObject, DeselectAllCommand, "",
     {{kObject, {{0, 10, 20, 30}, {}}}, {kDissolve, {{0, 10, 30}, {}}}}},
    {"deselect all, envelope", kDissolve, DeselectAllCommand, "", {{kDissolve, {{0, 10, 30}, {}}}}},
    {"select 30, item", kObject, SelectCommand,
     "set \"Minimum Frame\" 30\nset \"Maximum Frame\" 30\nok\n",
     {{kObject, {{0, 10, 20, 30}, {30}}}, {kDissolve, {{0, 10, 30}, {30}}}}},
    {"delete, item", kObject, DeleteCommand, "",
     {{kObject, {{0, 20, 30}, {}}}, {kDissolve, {{0, 30}, {}}}}},
    {"delete, envelope", kDissolve, DeleteCommand, "", {{kDissolve, {{0, 30}, {}}}}},
    {"shift, item", kObject, ShiftCommand,
     "set \"Low Frame\" 5\nset \"High Frame\" 25\nset \"Shift Frames by\" 3\nok\n",
     {{kObject, {{0, 13, 23, 30}, {13}}}, {kDissolve, {{0, 13, 30}, {13}}}}},
    {"shift, envelope", kDissolve, ShiftCommand,
     "set \"Low Frame\" 5\nset \"High Frame\" 25\nset \"Shift Frames by\" 3\nok\n",
     {{kDissolve, {{0, 13, 30}, {13}}}}},
    {"scale, item", kObject, ScaleCommand,
     "set \"Low Frame\" 10\nset \"High Frame\" 30\nset \"Scale Frames by\" 2\nok\n",
     {{kObject, {{0, 10, 30, 50}, {10}}}, {kDissolve, {{0, 10, 50}, {10}}}}},
    {"move later, item", kObject, MoveKeysLaterCommand, "",
     {{kObject, {{0, 11, 20, 30}, {11}}}, {kDissolve, {{0, 11, 30}, {11}}}}},
    {"move later, envelope", kDissolve, MoveKeysLaterCommand, "",
     {{kDissolve, {{0, 11, 30}, {11}}}}},
    {"cut, item: its own track", kObject, CutCommand, "", {{kObject, {{0, 20, 30}, {}}}}},
    {"paste, item: its own track", kObject, PasteCommand, "set \"Paste Frame\" 25\nok\n",
     {{kObject, {{0, 10, 20, 25, 30}, {10}}}}, true},
    {"paste, envelope", kDissolve, PasteCommand, "set \"Paste Frame\" 25\nok\n",
     {{kDissolve, {{0, 10, 25, 30}, {10}}}}, true},
    {"reduction, item: its own track", kObject, ReductionCommand, "ok\n",
     {{kObject, {{0, 20, 30}, {}}}}},
};

TEST(EnvelopeTracks, AnItemsOperationsReachItsFollowersAndUndoGivesEveryTrackBack) {
  for (const OperationCase& c : kOperations) {
    SCOPED_TRACE(c.what);
    EditingHost host(c.answers);
    setUpTracks(host);
    host.state.scene.currentItem = c.current;
    if (c.copyFirst) runCommand(host.state, CopyCommand);
    runCommand(host.state, c.command);
    EXPECT_FALSE(host.scriptFailed());
    std::vector<TrackKeys> expected = kStart;
    for (const auto& [track, keys] : c.changed) expected[track] = keys;
    EXPECT_EQ(keysOf(host), expected);
    // A step holds exactly the tracks whose keys changed (marks alone make none).
    std::size_t retimed = 0;
    for (const auto& [track, keys] : c.changed) retimed += keys.frames != kStart[track].frames;
    ASSERT_EQ(undoSteps(host), retimed > 0 ? 1u : 0u);
    if (retimed == 0) continue;
    EXPECT_EQ(host.state.scene.history->undo.back().motions.size(), retimed);
    runCommand(host.state, UndoCommand);
    EXPECT_EQ(keysOf(host), kStart);
  }
}

// A drag's offset is limited by the moving keys of the followers too: a marked key may not reach
// frame 0.
TEST(EnvelopeTracks, AFollowersKeysLimitTheDrag) {
  EditingHost host;
  setUpTracks(host);
  markKeys(host.state, 20, 20, kObject, 0);
  EXPECT_EQ(moveLimits(host.state).low, -9);
  runMoveKeys(host.state, -15);
  EXPECT_EQ(keysOf(host)[kObject], (TrackKeys{{0, 10, 20, 30}, {20}}));
  EXPECT_EQ(undoSteps(host), 0u);
  runMoveKeys(host.state, -9);
  EXPECT_EQ(keysOf(host)[kObject], (TrackKeys{{0, 10, 11, 30}, {11}}));
  EXPECT_EQ(keysOf(host)[kDissolve], (TrackKeys{{0, 1, 30}, {1}}));
  runCommand(host.state, UndoCommand);
  EXPECT_EQ(host.frames(kObject), kStart[kObject].frames);
  EXPECT_EQ(host.frames(kDissolve), kStart[kDissolve].frames);
}

// In MULTI mode every track is acted on once, an envelope selected with its item too.
TEST(EnvelopeTracks, InMultiModeEveryTrackMovesOnce) {
  EditingHost host;
  setUpTracks(host);
  host.state.scene.selectionMode = SelectionMulti;
  for (int32_t track : {kObject, kLight, kDissolve}) host.state.scene.itemSelected[track] = 1;
  host.state.scene.selectedCount = 3;
  runCommand(host.state, MoveKeysLaterCommand);
  std::vector<TrackKeys> expected = kStart;
  expected[kObject] = {{0, 11, 20, 30}, {11}};
  expected[kLight] = {{0, 10, 21}, {21}};
  expected[kDissolve] = {{0, 11, 30}, {11}};
  expected[kIntensity] = {{0, 21}, {21}};
  EXPECT_EQ(keysOf(host), expected);
  runCommand(host.state, UndoCommand);
  EXPECT_EQ(keysOf(host), kStart);
}

// The first selected track becomes current; the other selected tracks are unmarked with their
// followers (selected or not), but an envelope that follows the new current track keeps its
// marks.
TEST(EnvelopeTracks, SwitchingToOneUnmarksTheOtherSelectedTracksWithTheirFollowers) {
  EditingHost host;
  setUpTracks(host);
  host.state.scene.selectionMode = SelectionMulti;
  for (int32_t track : {kObject, kLight, kDissolve, kAmbient}) {
    host.state.scene.itemSelected[track] = 1;
  }
  host.state.scene.selectedCount = 4;
  setControlInteger(host.state.panel.multiButton, ControlValue, 1);
  setControlInteger(host.state.panel.oneButton, ControlValue, 0);
  runCommand(host.state, OneModeCommand);
  EXPECT_EQ(host.state.scene.selectionMode, SelectionOne);
  EXPECT_EQ(host.state.scene.currentItem, kObject);
  std::vector<TrackKeys> expected = kStart;
  expected[kLight].marked = {};
  expected[kIntensity].marked = {};
  expected[kAmbient].marked = {};
  EXPECT_EQ(keysOf(host), expected);
}

// markKeys keeps to the current track in ONE mode; markTrackKeys marks the track it is given.
TEST(EnvelopeTracks, MarkingATrackInOneModeKeepsToTheTrackGiven) {
  EditingHost host;
  setUpTracks(host);
  markKeys(host.state, 0, -1, kDissolve, 0);
  EXPECT_EQ(host.markedFrames(kObject), (Frames{0, 10, 20, 30}));
  EXPECT_EQ(host.markedFrames(kDissolve), Frames{10});
  markTrackKeys(host.state, -1, -1, kDissolve, 0);
  EXPECT_EQ(host.markedFrames(kDissolve), Frames{});
  EXPECT_EQ(host.markedFrames(kObject), (Frames{0, 10, 20, 30}));
}

}  // namespace
