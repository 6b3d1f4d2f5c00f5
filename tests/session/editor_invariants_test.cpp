// The invariant check must see each way the editor state can go wrong: one sound state, then a
// table of single faults, each of which it has to name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "panel/test_scene.h"
#include "support/editor_invariants.h"

namespace {

struct Fixture {
  paneltest::TestScene scene;
  EditorState state{};
  PanelServices panels{};
  LayoutFunctions layout{};

  Fixture() {
    initEditorState(state);
    state.panels = &panels;
    panels.userData = &layout;
    scene.addItem("Root", ItemTypeObject, 1, {0, 10, 20});
    scene.addItem("Bone", ItemTypeBone, 2, {5, 5, 9});
    scene.addItem("Lamp", ItemTypeLight, 3, {});
    scene.attach(state, {0, 2, 1});
  }
};

struct Fault {
  const char* what;
  std::function<void(Fixture&)> apply;
  const char* named;  // a part of the report that names it
};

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
    {"firstRow past the row slider", [](Fixture& f) { f.state.panel.firstRow = 1; }, "firstRow"},
    {"a row that is not its place", [](Fixture& f) { f.state.scene.rowOrder[1] = 1; }, "rowOrder"},
    {"a view below 30 frames", [](Fixture& f) { f.state.panel.viewSpan = 20; }, "viewSpan"},
    {"a scale that is not the span's", [](Fixture& f) { f.state.panel.pixelsPerFrame = 1.0; },
     "pixelsPerFrame"},
    {"the user-data slot borrowed", [](Fixture& f) { f.panels.userData = nullptr; },
     "user-data slot"},
};

TEST(EditorInvariants, ASoundStateHasNothingToReport) {
  Fixture fixture;
  EXPECT_EQ(invariants::brokenInvariants(fixture.state, &fixture.layout), "");
}

TEST(EditorInvariants, EachFaultIsNamed) {
  for (const Fault& fault : kFaults) {
    Fixture fixture;
    fault.apply(fixture);
    const std::string report = invariants::brokenInvariants(fixture.state, &fixture.layout);
    EXPECT_NE(report.find(fault.named), std::string::npos) << fault.what << ":\n" << report;
  }
}

TEST(EditorInvariants, TheSlotIsNotLookedAtWhileTheShortcutsBorrowIt) {
  Fixture fixture;
  fixture.panels.userData = nullptr;
  EXPECT_EQ(invariants::brokenInvariants(fixture.state, nullptr), "");
}

}  // namespace
