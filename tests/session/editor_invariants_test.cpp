// The invariant check must see each way the editor state can go wrong: one sound state, then a
// table of single faults, each of which it has to name.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "panel/test_scene.h"
#include "state/key_index.h"
#include "support/editor_invariants.h"

namespace {

// The sound state that every test here starts from: three items with their motions, and a panel
// whose user-data slot points at `layout`. The faults rely on these exact keys, so changing them
// means rechecking the table. Copying is deleted because `state.panels` and `panels.userData`
// point into the fixture itself, and a copy would still point at the first one's members.
struct Fixture {
  paneltest::TestScene scene;
  EditorState state{};
  PanelServices panels{};
  LayoutFunctions layout{};

  Fixture() {
    initEditorState(state);
    state.panels = &panels;
    panels.userData = &layout;
    // Item 0 has three keys with distinct frames, item 1 repeats frame 5, and item 2 has no keys.
    // The sound state thus also shows that equal neighbouring frames and an empty motion are
    // accepted.
    scene.addItem("Root", ItemTypeObject, 1, {0, 10, 20});
    scene.addItem("Bone", ItemTypeBone, 2, {5, 5, 9});
    scene.addItem("Lamp", ItemTypeLight, 3, {});
    scene.attach(state, {0, 2, 1});
  }
  // The body runs before the members are destroyed, so the index is dropped while the state and
  // the scene's motions still exist.
  ~Fixture() { dropKeyIndex(state); }
  Fixture(const Fixture&) = delete;
  Fixture& operator=(const Fixture&) = delete;

  // A key drag of the marks as a press starts it, with limits that keep the keys off frame 0.
  void dragKeys(int32_t offset) {
    // This overwrites the flags, so a fault that adds a bit has to do so after calling dragKeys.
    state.panel.mouseFlags = KeyDragStarted | BandDragged;
    state.panel.dragMin = -9;
    state.panel.dragMax = 100;
    state.panel.dragOffset = offset;
  }

  // The first item's key at frame 10 or at 20 (its last) unlinked by hand, after its keys were
  // indexed through `through` (through 5 takes the keys at 0 and 10 and would go on with 20).
  void unlinkIndexedKey(int64_t through, int32_t frame) {
    // Called only to build the index; the result is not needed.
    static_cast<void>(indexedKeys(state, 0, through));
    Motion& motion = scene.motion(0);
    // The search starts at the second key, so `key->prev` below is never null. `frame` must be 10
    // or 20, as any other value would unlink the key at 20.
    MotionKey* key = motion.firstKey->next;
    if (key->frame != frame) key = key->next;
    key->prev->next = key->next;
    if (key->next != nullptr) {
      key->next->prev = key->prev;
    } else {
      // With the key at 20 gone, the last frame becomes 10. This and the lowered count keep the
      // motion itself consistent, which leaves the outdated index as the fault to find.
      motion.lastKeyFrame = key->prev->frame;
    }
    --motion.keyCount;
  }
};

// One table row: `apply` damages a sound fixture, and `named` is matched as a substring, so the
// report may hold other findings as well.
struct Fault {
  const char* what;
  std::function<void(Fixture&)> apply;
  const char* named;  // a part of the report that names it
};

// Rows are independent of each other, since each is applied to a new fixture.
const Fault kFaults[] = {
    {"frames out of order", [](Fixture& f) { f.scene.motion(0).firstKey->next->frame = -3; },
     "follows frame"},
    {"a wrong prev link", [](Fixture& f) { f.scene.motion(0).firstKey->next->prev = nullptr; },
     "prev link"},
    {"keyCount too high", [](Fixture& f) { ++f.scene.motion(1).keyCount; }, "keyCount"},
    {"keyCount too low, so the walk stops", [](Fixture& f) { f.scene.motion(1).keyCount = 1; },
     "a loop?"},
    {"lastKeyFrame not the last key's", [](Fixture& f) { f.scene.motion(0).lastKeyFrame = 10; },
     "lastKeyFrame"},
    {"lastKeyFrame of a motion without keys",
     [](Fixture& f) { f.scene.motion(2).lastKeyFrame = 4; }, "lastKeyFrame"},
    {"a mark of 0.5", [](Fixture& f) { f.scene.mark(0, {10}, 0.5); }, "neither 0.0 nor 1.0"},
    {"too many channels", [](Fixture& f) { f.scene.motion(0).channelCount = 16; }, "channelCount"},
    {"a flag in ONE mode", [](Fixture& f) { f.state.scene.itemSelected[1] = 1; }, "ONE mode"},
    {"MULTI without a flag", [](Fixture& f) { f.state.scene.selectionMode = SelectionMulti; },
     "MULTI mode"},
    {"MULTI with a wrong count",
     [](Fixture& f) {
       // Two items are flagged while the count says 1.
       f.state.scene.selectionMode = SelectionMulti;
       f.state.scene.itemSelected[0] = f.state.scene.itemSelected[2] = 1;
       f.state.scene.selectedCount = 1;
     },
     "MULTI mode"},
    {"currentItem past the items", [](Fixture& f) { f.state.scene.currentItem = 3; },
     "currentItem"},
    {"anchorItem below 0", [](Fixture& f) { f.state.scene.anchorItem = -1; }, "anchorItem"},
    {"gesture bits without a band", [](Fixture& f) { f.state.panel.mouseFlags = markAdd; },
     "mouseFlags"},
    {"a band that adds and removes",
     [](Fixture& f) { f.state.panel.mouseFlags = BandStarted | markAdd | markRemove; },
     "adds and removes"},
    {"an unknown mouse bit", [](Fixture& f) { f.state.panel.mouseFlags = BandStarted | 0x20; },
     "unknown bits"},
    {"a band bit in a key drag",
     [](Fixture& f) {
       // Offset 3 lies within -9 to 100, so the limits hold and the added band bit is what is
       // wrong.
       f.dragKeys(3);
       f.state.panel.mouseFlags |= BandStarted;
     },
     "band bits in a key drag"},
    {"a qualifier in a key drag",
     [](Fixture& f) {
       f.dragKeys(3);
       f.state.panel.mouseFlags |= markAdd;
     },
     "band bits in a key drag"},
    {"a drag offset past its high limit", [](Fixture& f) { f.dragKeys(101); },
     "outside its limits"},
    {"a drag offset below its low limit", [](Fixture& f) { f.dragKeys(-10); },
     "outside its limits"},
    {"drag limits that exclude staying put",
     [](Fixture& f) {
       // Offset 3 still lies within 2 to 100, but 0 no longer does: the limits themselves must
       // allow a drag that moves nothing.
       f.dragKeys(3);
       f.state.panel.dragMin = 2;
     },
     "outside its limits"},
    {"a key index kept after its motion lost a key",
     [](Fixture& f) { f.unlinkIndexedKey(INT64_MAX, 10); }, "key index is stale"},
    {"a key index partly built after its motion lost the key it would take next",
     [](Fixture& f) { f.unlinkIndexedKey(5, 20); }, "key index is stale"},
    {"firstRow past the row slider", [](Fixture& f) { f.state.panel.firstRow = 1; }, "firstRow"},
    {"a row that is not its place", [](Fixture& f) { f.state.scene.rowOrder[1] = 1; }, "rowOrder"},
    {"a view below 30 frames", [](Fixture& f) { f.state.panel.viewSpan = 20; }, "viewSpan"},
    {"a scale that is not the span's", [](Fixture& f) { f.state.panel.pixelsPerFrame = 1.0; },
     "pixelsPerFrame"},
    {"the user-data slot borrowed", [](Fixture& f) { f.panels.userData = nullptr; },
     "user-data slot"},
};

// The baseline for the table: as this state yields an empty report, what a row's report says comes
// from its fault.
TEST(EditorInvariants, ASoundStateHasNothingToReport) {
  Fixture fixture;
  EXPECT_EQ(invariants::brokenInvariants(fixture.state, &fixture.layout), "");
}

TEST(EditorInvariants, EachFaultIsNamed) {
  for (const Fault& fault : kFaults) {
    Fixture fixture;
    fault.apply(fixture);
    const std::string report = invariants::brokenInvariants(fixture.state, &fixture.layout);
    // The whole report is printed on a mismatch, and the loop goes on to the remaining faults.
    EXPECT_NE(report.find(fault.named), std::string::npos) << fault.what << ":\n" << report;
  }
}

TEST(EditorInvariants, AKeyDragInItsLimitsWithTheKeysIndexedInPartHasNothingToReport) {
  Fixture fixture;
  // Reaching frame 5 takes the keys at 0 and 10 and leaves 20 out, so an index that is merely
  // unfinished must not count as stale.
  static_cast<void>(indexedKeys(fixture.state, 0, 5));
  for (int32_t item = 1; item < 3; ++item) static_cast<void>(indexedKeys(fixture.state, item));
  // Both limits are inclusive: -9 and 100 pass here, while the table's -10 and 101 are reported.
  for (const int32_t offset : {-9, 0, 100}) {
    fixture.dragKeys(offset);
    EXPECT_EQ(invariants::brokenInvariants(fixture.state, &fixture.layout), "") << offset;
  }
}

// The slot is emptied as in the table's last row, but null is passed as the expected layout, and
// then nothing may be reported.
TEST(EditorInvariants, TheSlotIsNotLookedAtWhileTheShortcutsBorrowIt) {
  Fixture fixture;
  fixture.panels.userData = nullptr;
  EXPECT_EQ(invariants::brokenInvariants(fixture.state, nullptr), "");
}

}  // namespace
