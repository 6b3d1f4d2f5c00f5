// The clipboard's content and life, Copy and Cut in the two modes, and Paste and Delete over
// several items.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "edit/clipboard.h"
#include "edit/selection.h"
#include "editing_host.h"
#include "panel/commands.h"
#include "panel/key_input.h"
#include "state/key_marks.h"

namespace {

using edittest::EditingHost;
using edittest::KeySpec;

// The walk also checks the list's back links: each node's prev must be the node visited just
// before, and null for the first. Every test that compares frames through this function therefore
// checks the links as well. A wrong link is recorded as a failure, but the walk goes on to the
// end.
std::vector<int32_t> clipboardFrames(const EditorState& state) {
  std::vector<int32_t> frames;
  const MotionKey* previous = nullptr;
  for (const MotionKey* node = state.scene.clipboard; node; node = node->next) {
    EXPECT_EQ(node->prev, previous);
    frames.push_back(node->frame);
    previous = node;
  }
  return frames;
}

TEST(Copy, KeepsUnmarkedCopiesWithFramesFromTheFirst) {
  EditingHost host;
  host.addItems({{{5}, {12, true}, {15, true}, {20}, {30, true}}});
  runCommand(host.state, CopyCommand);
  // The first marked key becomes 0 and the others keep their distance from it: 12, 15 and 30 less
  // 12 give 0, 3 and 18. The unmarked keys at 5 and 20 play no part, not even as the origin.
  EXPECT_EQ(clipboardFrames(host.state), (std::vector<int32_t>{0, 3, 18}));
  const Motion& motion = *host.state.scene.items[0].motion;
  for (const MotionKey* node = host.state.scene.clipboard; node; node = node->next) {
    EXPECT_FALSE(isKeyMarked(motion, *node));
    // The host's keys hold their own frame in channel 0, so the copy now at 3 still holds 15,
    // which is 3 + 12. Only the frame is rebased, not the channel values.
    EXPECT_EQ(node->values[0], node->frame + 12.0);  // the channels come along
  }
  EXPECT_EQ(host.markedFrames(0), (std::vector<int32_t>{12, 15, 30}));
  EXPECT_EQ(host.redraws, 0);
}

// The first copy must fill the clipboard, or the null found after the second would prove nothing.
// The transcript holds the message alone, so Paste gave up before it showed a dialog.
TEST(Copy, WithNothingMarkedEmptiesTheClipboardAndPasteSaysSo) {
  EditingHost host;
  host.addItems({{{5, true}, {6}}});
  runCommand(host.state, CopyCommand);
  ASSERT_NE(host.state.scene.clipboard, nullptr);
  // No key lies at -1, and the test relies on this call leaving the key at 5 unmarked as well.
  markKeys(host.state, -1, -1, 0, 0);
  runCommand(host.state, CopyCommand);
  EXPECT_EQ(host.state.scene.clipboard, nullptr);
  runCommand(host.state, PasteCommand);
  EXPECT_EQ(host.transcript(), std::vector<std::string>{"message \"No keyframe information !!\""});
  EXPECT_EQ(host.redraws, 0);
}

// The key at 0 goes into the clipboard like the one at 10, but it stays in the motion and only
// loses its mark. The whole command redraws once.
TEST(Cut, CopiesThenRemovesTheMarkedKeysButOneAtFrame0) {
  EditingHost host;
  host.addItems({{{0, true}, {10, true}, {20}}});
  runCommand(host.state, CutCommand);
  EXPECT_EQ(clipboardFrames(host.state), (std::vector<int32_t>{0, 10}));
  EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 20}));
  EXPECT_EQ(host.markedFrames(0), std::vector<int32_t>{});
  EXPECT_EQ(host.redraws, 1);
}

// The two items hold different keys so that a command that ran by mistake would show: a copy from
// item 1 would leave 0, 7, 9 in the clipboard instead of 0, 10, and a cut would shorten item 1.
// The first copy is made before the mode changes, while copying still works.
TEST(CopyAndCut, DoNothingInMultiModeByButtonOrKey) {
  EditingHost host;
  host.addItems({edittest::keysAt({0, 10}, true), edittest::keysAt({0, 7, 9}, true)});
  host.state.scene.currentItem = 0;
  runCommand(host.state, CopyCommand);
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[1] = 1;
  host.state.scene.currentItem = 1;
  runCommand(host.state, CopyCommand);
  runCommand(host.state, CutCommand);
  onKey(nullptr, &host.state, 'C');
  onKey(nullptr, &host.state, 'c');
  EXPECT_EQ(clipboardFrames(host.state), (std::vector<int32_t>{0, 10}));
  EXPECT_EQ(host.frames(1), (std::vector<int32_t>{0, 7, 9}));
  EXPECT_EQ(host.redraws, 0);
}

// Each record allocation counts down; the one made when the count is 0 fails.
int g_recordsLeft = 0;
// The count is compared before it is lowered, so a count of 1 grants one record and refuses the
// next. It then goes on below 0, and later calls are refused too, until a test sets it again.
void* allocateWhileLeft(std::size_t size) {
  return g_recordsLeft-- > 0 ? std::malloc(size) : nullptr;
}

// The clipboard holds one key (from item 0) and item 1 three marked keys, so that a new copy
// needs two records beyond the one it may reuse; the second cannot be had. The paste into both
// items needs a record for each.
TEST(Clipboard, RunningOutOfMemoryLeavesTheClipboardAndEveryMotionAsTheyWere) {
  struct FailureCase {
    const char* what;
    // The allocator is passed in, so the operations are called directly here rather than through
    // runCommand. Lambdas without captures convert to this plain function pointer.
    EditOutcome (*operation)(EditorState&, KeyRecordAllocator);
  };
  const FailureCase cases[] = {
      {"copy", [](EditorState& s, KeyRecordAllocator a) { return copyMarkedKeys(s, a); }},
      {"cut", [](EditorState& s, KeyRecordAllocator a) { return cutMarkedKeys(s, a); }},
      {"paste into two items",
       [](EditorState& s, KeyRecordAllocator a) {
         // The mode is switched inside the operation because the copy that prepares each case
         // works only outside MULTI mode.
         s.scene.selectionMode = SelectionMulti;
         s.scene.itemSelected[0] = s.scene.itemSelected[1] = 1;
         // Neither item has a key at 8, so the paste can't fall back on replacing one.
         return pasteAtFrame(s, 8, a);
       }},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditingHost host;
    host.addItems({{{0}, {4, true}}, {{0}, {5, true}, {7, true}, {9, true}, {12}}});
    runCommand(host.state, CopyCommand);
    // The address is kept as well as the content: after the failure the clipboard must be the same
    // record, not an equal list built anew.
    const MotionKey* copied = host.state.scene.clipboard;
    host.state.scene.currentItem = 1;
    // Copy and cut get the first of their two extra records and are refused the second; the paste
    // gets one of its two. Each case therefore fails halfway, when there is already something to
    // undo.
    g_recordsLeft = 1;
    EXPECT_EQ(c.operation(host.state, allocateWhileLeft), EditOutcome::Failed);
    EXPECT_EQ(host.state.scene.clipboard, copied);
    EXPECT_EQ(clipboardFrames(host.state), std::vector<int32_t>{0});
    EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 4}));
    EXPECT_EQ(host.frames(1), (std::vector<int32_t>{0, 5, 7, 9, 12}));
    EXPECT_EQ(host.markedFrames(1), (std::vector<int32_t>{5, 7, 9}));
    EXPECT_EQ(host.messages(), std::vector<std::string>{"message \"Couldn't allocate memory !!\""});
  }
}

// A copy takes the records of the clipboard it replaces before it allocates new ones, and
// releases those it does not need.
TEST(Copy, ReusesTheRecordsOfTheClipboardItReplaces) {
  // With no allocation allowed, copying the same three keys again succeeds only if all three old
  // records are reused. The copy from item 1 then needs one record and gives up two. The outcome
  // is Unchanged both times, although the second copy replaces the clipboard's content, since no
  // motion was edited.
  EditingHost host;
  host.addItems({edittest::keysAt({0, 10, 20}, true), {{0}, {5, true}}});
  runCommand(host.state, CopyCommand);
  g_recordsLeft = 0;
  EXPECT_EQ(copyMarkedKeys(host.state, allocateWhileLeft), EditOutcome::Unchanged);
  EXPECT_EQ(clipboardFrames(host.state), (std::vector<int32_t>{0, 10, 20}));
  host.state.scene.currentItem = 1;
  EXPECT_EQ(copyMarkedKeys(host.state, allocateWhileLeft), EditOutcome::Unchanged);
  EXPECT_EQ(clipboardFrames(host.state), std::vector<int32_t>{0});
}

// The keys at 3 and 5 are copied as 0 and 2, so pasting at 40 makes keys at 40 and 42, and pasting
// at 60 makes 60 and 62. Item 2 is not selected the first time and must stay as it was.
TEST(Paste, InMultiModeGoesIntoEverySelectedItemAndTheClipboardStays) {
  EditingHost host("expect panel \"Paste\"\nset \"Paste Frame\" 40\nok\n"
                   "expect panel \"Paste\"\nset \"Paste Frame\" 60\nok\n");
  host.addItems({{{0}, {3, true}, {5, true}}, edittest::keysAt({0, 41}),
                 edittest::keysAt({0}), edittest::keysAt({0, 100})});
  runCommand(host.state, CopyCommand);
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[1] = host.state.scene.itemSelected[3] = 1;
  runCommand(host.state, PasteCommand);
  // The old key at 41 lies between the pasted 40 and 42 and is gone. In item 3 the key at 100 lies
  // outside that span and stays, so a paste clears only the range it covers.
  EXPECT_EQ(host.frames(1), (std::vector<int32_t>{0, 40, 42}));
  EXPECT_EQ(host.frames(2), std::vector<int32_t>{0});
  EXPECT_EQ(host.frames(3), (std::vector<int32_t>{0, 40, 42, 100}));
  EXPECT_EQ(host.state.scene.items[1].motion->lastKeyFrame, 42);
  // Pasted as often as wanted, also after a mode switch.
  host.state.scene.selectionMode = SelectionOne;
  host.state.scene.itemSelected[1] = host.state.scene.itemSelected[3] = 0;
  host.state.scene.currentItem = 2;
  runCommand(host.state, PasteCommand);
  EXPECT_EQ(host.frames(2), (std::vector<int32_t>{0, 60, 62}));
  EXPECT_EQ(host.redraws, 2);
  EXPECT_FALSE(host.scriptFailed());
}

// A motion without keys holds lastKeyFrame 0, no key's frame: keys pasted below 0 set it.
TEST(Paste, BelowFrame0IntoAMotionWithoutKeysSetsLastKeyFrame) {
  EditingHost host;
  host.addItems({{{0}, {3, true}, {5, true}}, {}});
  runCommand(host.state, CopyCommand);
  host.state.scene.currentItem = 1;
  // The clipboard holds 0 and 2, which land at -24 and -22. Taking the larger of the stored
  // lastKeyFrame and the new frames would leave 0, a frame at which this motion has no key.
  pasteAtFrame(host.state, -24);
  EXPECT_EQ(host.frames(1), (std::vector<int32_t>{-24, -22}));
  EXPECT_EQ(host.state.scene.items[1].motion->lastKeyFrame, -22);
}

TEST(Paste, KeysArriveUnmarkedInAMotionWithOtherChannels) {
  EditingHost host("set \"Paste Frame\" 10\nok\n");
  host.addItems({{{0}, {3, true}}}, 9);
  EditorState& state = host.state;
  runCommand(state, CopyCommand);
  // The target's mark place is the source's channel 3: a pasted key must not arrive marked.
  Motion& target = *state.scene.items[0].motion;
  state.scene.clipboard->values[3] = 1.0;
  target.channelCount = 3;
  runCommand(state, PasteCommand);
  EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 3, 10}));
  // None may count as marked, the motion's older keys included: with three channels their mark
  // place holds 0.3 and 3.3, which are channel values and not marks.
  EXPECT_EQ(host.markedFrames(0), std::vector<int32_t>{});
}

// Item 0 has a marked key but is not selected, so it keeps both key and mark. Item 1 keeps its
// marked key at 0, as Cut does. Item 2 loses its only key, and its lastKeyFrame falls back to 0.
// One redraw serves all the items.
TEST(Delete, RemovesTheMarkedKeysOfEverySelectedItem) {
  EditingHost host;
  host.addItems({{{0}, {4, true}}, {{0, true}, {4, true}, {8}}, {{2, true}}});
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[1] = host.state.scene.itemSelected[2] = 1;
  runCommand(host.state, DeleteCommand);
  EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 4}));
  EXPECT_EQ(host.frames(1), (std::vector<int32_t>{0, 8}));
  EXPECT_EQ(host.frames(2), std::vector<int32_t>{});
  EXPECT_EQ(host.state.scene.items[1].motion->lastKeyFrame, 8);
  EXPECT_EQ(host.state.scene.items[2].motion->lastKeyFrame, 0);
  EXPECT_EQ(host.markedFrames(0), std::vector<int32_t>{4});
  EXPECT_EQ(host.redraws, 1);
}

}  // namespace
