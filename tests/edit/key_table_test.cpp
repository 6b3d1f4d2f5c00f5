// The main panel's key table: each bound key runs its own operation, in process against the
// stand-in host, which plays the user in the dialogs that a key opens; every other code does
// nothing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editing_host.h"
#include "panel/key_input.h"
#include "panel/view.h"

namespace {

using edittest::EditingHost;

// Drives the panel's key handler from a table whose rows pair a code and scripted dialog answers
// with the transcript, redraw count and scene state they must leave. Each row gets a new host
// holding the same small scene, so no row depends on what another did. The host takes the answers
// when it is made, the scene is then filled, and a single onKey call runs the operation before
// anything is compared. A second test sends codes outside the table and expects the scene just as
// it was set up.
struct KeyCase {
  const char* what;
  // Bits 16 to 22 may be set as well: 0x7F0000 | 'S' must act just as 'S' does.
  int32_t code;
  const char* answers;  // the user's part in the panel that the key opens
  // Compared whole and in order, so an extra message fails a case as surely as a missing one.
  std::vector<std::string> transcript;
  // The exact count since the host was made, so setUpScene must cause none itself; copying expects
  // 0, marking all keys 1.
  int redraws;
  // May be nullptr, which leaves the function empty; the transcript and redraw count are then the
  // whole test.
  std::function<void(EditingHost&)> check;
};

using Frames = std::vector<int32_t>;

// Walks the linked list to its null end, so an empty clipboard counts 0.
int32_t clipboardCount(const EditorState& state) {
  int32_t count = 0;
  for (const MotionKey* key = state.scene.clipboard; key; key = key->next) ++count;
  return count;
}

// Builds the two lines of a panel that opens and closes with nothing logged between or after:
// opened("Options") ends in "panel close "Options" ok". The motion panel's case writes its lines
// out because a "motion edit" line follows them.
std::vector<std::string> opened(const char* title, const char* how = "ok") {
  return {std::string("panel open \"") + title + "\"",
          std::string("panel close \"") + title + "\" " + how};
}

// Item 0, the current item, holds keys at 0, 10, 20 and 30, of which 10 and 20 are marked;
// item 1 holds keys at 0 and 5. The view shows 60 frames from frame 5 of 1000.
const std::vector<KeyCase>& keyCases() {
  // Built on the first call and kept, so the returned reference stays valid while the test loops
  // over it.
  static const std::vector<KeyCase> cases = {
      {"zoom out", ',', "", {}, 1, [](EditingHost& h) { EXPECT_EQ(h.state.panel.viewSpan, 70); }},
      {"zoom in", '.', "", {}, 1, [](EditingHost& h) { EXPECT_EQ(h.state.panel.viewSpan, 50); }},
      {"zoom out by its listed key", '<', "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.state.panel.viewSpan, 70); }},
      {"zoom in by its listed key", '>', "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.state.panel.viewSpan, 50); }},
      {"undo with no step", 'z', "", {}, 0, nullptr},
      {"redo with no step", 'Z', "", {}, 0, nullptr},
      {"deselect all", '/', "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.markedFrames(0), Frames{}); }},
      {"copy", 'C', "", {}, 0, [](EditingHost& h) { EXPECT_EQ(clipboardCount(h.state), 2); }},
      {"select all", 'S', "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.markedFrames(0), (Frames{0, 10, 20, 30})); }},
      {"ONE while ONE", '[', "", {}, 0,
       [](EditingHost& h) { EXPECT_EQ(h.state.scene.selectionMode, SelectionOne); }},
      {"MULTI", ']', "", {}, 1,
       [](EditingHost& h) {
         EXPECT_EQ(h.state.scene.selectionMode, SelectionMulti);
         EXPECT_TRUE(h.ghosted(h.state.panel.cutButton));
       }},
      {"auto scale", 'a', "", {}, 1,
       [](EditingHost& h) {
         EXPECT_EQ(h.state.panel.viewStart, 10);
         EXPECT_EQ(h.state.panel.viewSpan, 30);
       }},
      {"cut", 'c', "", {}, 1,
       [](EditingHost& h) {
         // The marked keys 10 and 20 leave the motion, and both must turn up in the clipboard.
         EXPECT_EQ(h.frames(0), (Frames{0, 30}));
         EXPECT_EQ(clipboardCount(h.state), 2);
       }},
      {"motion panel", 'm', "cancel\n",
       {"panel open \"Keyloom version 1.3\"", "panel close \"Keyloom version 1.3\" cancel",
        "motion edit 0"},
       1, nullptr},
      {"options", 'o', "set \"Zoom Factor\" 7\nok\n", opened("Options"), 1,
       [](EditingHost& h) { EXPECT_EQ(h.state.panel.zoomStep, 7); }},
      {"paste with nothing copied", 'p', "", {"message \"No keyframe information !!\""}, 0,
       nullptr},
      {"reduction", 'r', "ok\n", opened("Reduction"), 1,
       [](EditingHost& h) { EXPECT_EQ(h.frames(0), (Frames{0, 20, 30})); }},
      {"select", 's', "set \"Minimum Frame\" 30\nset \"Maximum Frame\" 30\nok\n",
       opened("Select KeyFrame"), 1,
       [](EditingHost& h) { EXPECT_EQ(h.markedFrames(0), Frames{30}); }},
      {"shortcuts", KeyF1, "ok\n", opened("Keyboard Shortcuts"), 0, nullptr},
      {"previous frame", KeyLeft, "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.state.panel.viewStart, 4); }},
      {"next frame", KeyRight, "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.state.panel.viewStart, 6); }},
      {"previous item from the first row", KeyUp, "", {}, 1,
       [](EditingHost& h) {
         // There is no row above, so item 0 stays current, yet its marks are still cleared and one
         // redraw is due.
         EXPECT_EQ(h.state.scene.currentItem, 0);
         EXPECT_EQ(h.markedFrames(0), Frames{});
       }},
      {"next item", KeyDown, "", {}, 1,
       [](EditingHost& h) {
         EXPECT_EQ(h.state.scene.currentItem, 1);
         EXPECT_EQ(h.markedFrames(0), Frames{});
       }},
      {"delete", KeyDelete, "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.frames(0), (Frames{0, 30})); }},
      {"select all, high bits set", 0x7F0000 | 'S', "", {}, 1,
       [](EditingHost& h) { EXPECT_EQ(h.markedFrames(0), (Frames{0, 10, 20, 30})); }},
  };
  return cases;
}

void setUpScene(EditingHost& host) {
  host.addItems({{{0}, {10, true}, {20, true}, {30}}, {{0}, {5}}});
  host.state.scene.lastFrame = 1000;
  updateView(host.state);  // the frame slider's range for 60 frames
  // Starting at 5 leaves room on both sides, so a step left shows as 4 and a step right as 6.
  host.state.panel.viewStart = 5;
}

TEST(KeyTable, EachBoundKeyRunsItsOperation) {
  for (const KeyCase& c : keyCases()) {
    SCOPED_TRACE(c.what);
    EditingHost host(c.answers);
    setUpScene(host);
    onKey(nullptr, &host.state, c.code);
    EXPECT_EQ(host.transcript(), c.transcript);
    EXPECT_EQ(host.redraws, c.redraws);
    // Calling an empty std::function would throw, hence the test before the call.
    if (c.check) c.check(host);
  }
}

// Codes are case-sensitive: 'a' is bound to auto scale, but 'A' must do nothing.
TEST(KeyTable, EveryOtherCodeDoesNothing) {
  for (int32_t code : std::vector<int32_t>{'x', 'A', 'q', 'y', 0x1000, 0x1002, 0x1014, 0x1021, 0, -1}) {
    SCOPED_TRACE(code);
    EditingHost host;
    setUpScene(host);
    onKey(nullptr, &host.state, code);
    EXPECT_EQ(host.transcript(), std::vector<std::string>{});
    EXPECT_EQ(host.redraws, 0);
    // The values from here on are those setUpScene leaves, so they must change together with it.
    EXPECT_EQ(host.markedFrames(0), (Frames{10, 20}));
    EXPECT_EQ(host.frames(0), (Frames{0, 10, 20, 30}));
    EXPECT_EQ(host.state.panel.viewSpan, 60);
    EXPECT_EQ(host.state.panel.viewStart, 5);
    EXPECT_EQ(host.state.scene.currentItem, 0);
  }
}

}  // namespace
