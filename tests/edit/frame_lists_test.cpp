// Shift, Scale, Reduction, Paste and Delete as frame lists in and out: the keys of one item
// before, what the user enters in the dialog, and the keys, marks and last key frame after.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "edit/clipboard.h"
#include "edit/key_timing.h"
#include "editing_host.h"
#include "panel/commands.h"

namespace {

using edittest::EditingHost;
using edittest::KeySpec;

enum class Operation { Shift, Scale, Reduce, Paste, Delete };

// One row of the table. The same item is described three ways afterwards, by frames, marks and
// stored last key frame, because an operation can get one right and leave another stale.
struct FrameCase {
  const char* what;
  Operation operation;
  std::vector<KeySpec> keys;
  // Empty for Delete, which opens no dialog here.
  std::string answers;            // the dialog's fields, as script commands
  // Becomes the keys of item 1, all marked. Only the distances between these frames matter: 12,
  // 15, 30 pasted at 100 land on 100, 103, 118.
  std::vector<int32_t> clipboard;  // frames copied before a paste
  std::vector<int32_t> frames;     // after
  std::vector<int32_t> marked;     // after
  // Compared with the motion's stored field, not worked out from `frames`. An item left without
  // keys expects 0.
  int32_t lastKeyFrame;
  // Counted from the making of the host, so a Copy that redrew before a paste would show up here
  // too.
  int redraws;
};

// The first line checks the panel's title before a field is set. `low` and `high` go in as given,
// so a case can enter a range high to low.
std::string shift(int32_t low, int32_t high, int32_t by) {
  return "expect panel \"Shift Keys\"\nset \"Low Frame\" " + std::to_string(low) +
         "\nset \"High Frame\" " + std::to_string(high) + "\nset \"Shift Frames by\" " +
         std::to_string(by) + "\nok\n";
}

// `factor` is text rather than a number, so that cases can enter "nan", "inf" or "1e300" just as a
// user would type them.
std::string scale(int32_t low, int32_t high, const char* factor) {
  return "expect panel \"Scale Keys\"\nset \"Low Frame\" " + std::to_string(low) +
         "\nset \"High Frame\" " + std::to_string(high) + "\nset \"Scale Frames by\" " + factor +
         "\nok\n";
}

// Also checks that the dialog starts at step 2 before changing it. `lastToo` subjects the last key
// to the step as well: with step 3 on 0, 5, 10, 15, 20, 25 the result is 0, 15, against 0, 15, 25
// without it.
std::string reduce(int32_t step, bool lastToo) {
  return "expect panel \"Reduction\"\nexpect value \"Step 1/\" 2\nset \"Step 1/\" " +
         std::to_string(step) + "\nset \"Last Frame\" " + (lastToo ? "1" : "0") + "\nok\n";
}

std::string paste(int32_t frame) {
  return "expect panel \"Paste\"\nset \"Paste Frame\" " + std::to_string(frame) + "\nok\n";
}

std::vector<KeySpec> at(std::vector<int32_t> frames) { return edittest::keysAt(frames); }

std::vector<KeySpec> marked(std::vector<int32_t> frames) {
  return edittest::keysAt(frames, true);
}

// Shift and Scale move keys first and restore order after: 10 shifted by 15 gives 25, so the 20
// behind it becomes 26. Scale measures from the low frame: 20 by 0.25 from 10 is 12.5, cut to 12.
// Scaling 30 by 0.7 gives 24 only if the product is rounded to double; a wider intermediate stays
// just under 14 and cuts to 23. With infinity, the low frame's zero distance has no usable
// product, so that key stays. Reduction counts keys by place, not by frame. Paste first clears the
// span its copies will cover, here 100 to 118, sparing a key at frame 0.
const FrameCase kCases[] = {
    {"shift one key past the next", Operation::Shift, at({0, 10, 20, 30}), shift(10, 10, 15), {},
     {0, 25, 26, 30}, {}, 30, 1},
    {"shift one key back before the one before it", Operation::Shift, at({0, 10, 20, 30}),
     shift(20, 20, -15), {}, {0, 10, 11, 30}, {}, 30, 1},
    {"shift a range onto frame 0 and below", Operation::Shift, at({0, 10, 20, 30}),
     shift(10, 30, -20), {}, {0, 1, 2, 10}, {}, 10, 1},
    {"shift with the range given high to low", Operation::Shift, at({0, 10, 20, 30}),
     shift(30, 10, 5), {}, {0, 15, 25, 35}, {}, 35, 1},
    {"shift a range over frame 0 keeps that key", Operation::Shift, at({0, 10, 20, 30}),
     shift(-5, 20, 5), {}, {0, 15, 25, 30}, {}, 30, 1},
    {"shift keeps marks on the keys that move", Operation::Shift,
     {{0}, {10, true}, {20}}, shift(10, 10, 5), {}, {0, 15, 20}, {15}, 20, 1},
    {"shift by 0 changes nothing and does not redraw", Operation::Shift, at({0, 10}),
     shift(0, 100, 0), {}, {0, 10}, {}, 10, 0},
    {"shift passes over an item whose last key is at frame 0", Operation::Shift, at({-10, 0}),
     shift(-100, 100, 5), {}, {-10, 0}, {}, 0, 1},
    {"shift past the largest frame stops there, in order", Operation::Shift,
     at({0, INT32_MAX - 7, INT32_MAX - 2}), shift(INT32_MAX - 7, INT32_MAX - 7, 100), {},
     {0, INT32_MAX, INT32_MAX}, {}, INT32_MAX, 1},
    {"shift past the smallest frame stops there", Operation::Shift, at({INT32_MIN + 5, 0, 10}),
     shift(INT32_MIN, -1, -100), {}, {INT32_MIN, 0, 10}, {}, 10, 1},
    {"scale by a half", Operation::Scale, at({0, 10, 20, 30, 40}), scale(10, 40, "0.5"), {},
     {0, 10, 15, 20, 25}, {}, 25, 1},
    {"scale by a quarter cuts toward zero", Operation::Scale, at({0, 10, 20, 30, 40}),
     scale(10, 40, "0.25"), {}, {0, 10, 12, 15, 17}, {}, 17, 1},
    {"scale by a negative factor is scale by 1, redrawn", Operation::Scale,
     at({0, 10, 20, 30, 40}), scale(10, 40, "-2"), {}, {0, 10, 20, 30, 40}, {}, 40, 1},
    {"scale by 0 puts the range on its low frame", Operation::Scale, at({0, 10, 20, 30, 40}),
     scale(10, 40, "0"), {}, {0, 10, 10, 10, 10}, {}, 10, 1},
    {"scale in double precision on every build", Operation::Scale, at({0, 10, 20, 30}),
     scale(10, 40, "0.7"), {}, {0, 10, 17, 24}, {}, 24, 1},
    {"scale by not-a-number is scale by 1", Operation::Scale, at({0, 10, 20}),
     scale(10, 40, "nan"), {}, {0, 10, 20}, {}, 20, 1},
    {"scale by a huge factor stops at the largest frame", Operation::Scale, at({0, 10, 20, 30}),
     scale(10, 40, "1e300"), {}, {0, 10, INT32_MAX, INT32_MAX}, {}, INT32_MAX, 1},
    {"scale by infinity leaves the low frame where it is", Operation::Scale, at({0, 10, 20}),
     scale(10, 40, "inf"), {}, {0, 10, INT32_MAX}, {}, INT32_MAX, 1},
    {"scale of a range below frame 0 stops at the largest frame", Operation::Scale,
     at({-20, -10, 5}), scale(-10, -20, "3e9"), {}, {-20, INT32_MAX, INT32_MAX}, {}, INT32_MAX,
     1},
    {"reduction keeps every third key and the last", Operation::Reduce,
     at({0, 5, 10, 15, 20, 25, 30}), reduce(3, false), {}, {0, 15, 30}, {}, 30, 1},
    {"reduction keeps the last key with Last Frame off", Operation::Reduce,
     at({0, 5, 10, 15, 20, 25}), reduce(3, false), {}, {0, 15, 25}, {}, 25, 1},
    {"reduction drops the last key with Last Frame on", Operation::Reduce,
     at({0, 5, 10, 15, 20, 25}), reduce(3, true), {}, {0, 15}, {}, 15, 1},
    {"reduction by 1 keeps every key and unmarks them", Operation::Reduce, marked({0, 5, 10}),
     reduce(1, true), {}, {0, 5, 10}, {}, 10, 1},
    {"reduction by 0 changes nothing and does not redraw", Operation::Reduce,
     marked({0, 5, 10}), reduce(0, true), {}, {0, 5, 10}, {0, 5, 10}, 10, 0},
    {"reduction never removes a key at frame 0", Operation::Reduce, at({-5, 0, 5, 10}),
     reduce(2, true), {}, {-5, 0, 5}, {}, 5, 1},
    {"paste clears its range and inserts the copies", Operation::Paste,
     at({0, 100, 105, 118, 119}), paste(100), {12, 15, 30}, {0, 100, 103, 118, 119}, {}, 119,
     1},
    {"a pasted key replaces the key at its frame and arrives unmarked", Operation::Paste,
     {{0}, {10, true}, {20, true}}, paste(10), {7}, {0, 10, 20}, {20}, 20, 1},
    {"paste at frame 0 keeps the key there", Operation::Paste, at({0, 5}), paste(0), {3, 4},
     {0, 0, 1, 5}, {}, 5, 1},
    {"paste near the largest frame stops there", Operation::Paste, at({0}), paste(INT32_MAX - 7),
     {0, 20}, {0, INT32_MAX - 7, INT32_MAX}, {}, INT32_MAX, 1},
    {"paste below the last key leaves the last key frame", Operation::Paste, at({0, 10, 50}),
     paste(10), {0, 5}, {0, 10, 15, 50}, {}, 50, 1},
    {"paste over every key keeps the last key frame", Operation::Paste, at({-10, -5}),
     paste(-10), {0, 5}, {-10, -5}, {}, -5, 1},
    {"delete removes the marked keys but one at frame 0", Operation::Delete,
     {{0, true}, {10, true}, {20}}, "", {}, {0, 20}, {}, 20, 1},
    {"delete of every key leaves last key frame 0", Operation::Delete, marked({5, 10}), "", {},
     {}, {}, 0, 1},
    {"delete takes the last key frame from the new last key", Operation::Delete,
     {{0}, {10}, {20, true}}, "", {}, {0, 10}, {}, 10, 1},
};

class FrameLists : public ::testing::TestWithParam<FrameCase> {};

// Runs one row through the command layer, with the script answering the dialog, then checks item 0
// as the edited item and item 1 as the untouched source.
TEST_P(FrameLists, KeysAfterTheOperation) {
  const FrameCase& c = GetParam();
  EditingHost host(c.answers);
  // Item 1's keys are marked because Copy takes marked keys only. For rows without a clipboard it
  // has no keys.
  host.addItems({c.keys, edittest::keysAt(c.clipboard, true)});
  EditorState& state = host.state;
  // Copy works on the current item, so item 1 is made current for it. Without the switch back to
  // 0, the paste would go into its own source.
  if (!c.clipboard.empty()) {
    state.scene.currentItem = 1;
    runCommand(state, CopyCommand);
    state.scene.currentItem = 0;
  }
  switch (c.operation) {
    case Operation::Shift: runCommand(state, ShiftCommand); break;
    case Operation::Scale: runCommand(state, ScaleCommand); break;
    case Operation::Reduce: runCommand(state, ReductionCommand); break;
    case Operation::Paste: runCommand(state, PasteCommand); break;
    case Operation::Delete: runCommand(state, DeleteCommand); break;
  }
  EXPECT_FALSE(host.scriptFailed());
  // No operation here may tell the user anything, not even where frames are held at a limit.
  EXPECT_EQ(host.messages(), std::vector<std::string>{});
  EXPECT_EQ(host.frames(0), c.frames);
  EXPECT_EQ(host.markedFrames(0), c.marked);
  // The motion stores this apart from its keys, so a correct frame list does not prove it correct.
  EXPECT_EQ(state.scene.items[0].motion->lastKeyFrame, c.lastKeyFrame);
  EXPECT_EQ(state.scene.items[0].motion->keyCount, static_cast<int32_t>(c.frames.size()));
  EXPECT_EQ(host.redraws, c.redraws);
  EXPECT_EQ(host.frames(1), c.clipboard);  // the source of a paste is left alone
}

// The test name comes from `what` with other characters turned to _, so descriptions must still
// differ after that; GoogleTest rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(Edits, FrameLists, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FrameCase>& info) {
                           return edittest::caseName(info.param.what);
                         });

}  // namespace

namespace {

struct RepairCase {
  std::vector<int32_t> frames;
  std::vector<int32_t> repaired;
  int32_t lastKeyFrame;
};

// A key lower than the one before it goes one frame after that one: in 0, -10, 0, 10 the -10
// becomes 1, the next 0 becomes 2, and 10 already fits. Equal frames are in order and stay, which
// is why 5, 5, 5 is unchanged. After INT32_MAX there is no later frame, so the following key
// shares it.
TEST(RepairKeyOrder, KeysThatOvertookTheNextCarryItAlong) {
  const RepairCase cases[] = {
      {{0, 25, 20, 30}, {0, 25, 26, 30}, 30},
      {{0, 10, 5, 30}, {0, 10, 11, 30}, 30},
      {{0, -10, 0, 10}, {0, 1, 2, 10}, 10},
      {{5, 5, 5}, {5, 5, 5}, 5},
      {{INT32_MAX, 7}, {INT32_MAX, INT32_MAX}, INT32_MAX},
      {{}, {}, 0},
  };
  for (const RepairCase& c : cases) {
    EditingHost host;
    // Made with every key at frame 0, so the host is given keys in order; only their number
    // matters until the real frames are written.
    host.addItems({edittest::keysAt(std::vector<int32_t>(c.frames.size(), 0))});
    Motion& motion = *host.state.scene.items[0].motion;
    // The frames set where the keys stand, as Shift and Scale leave them before the repair.
    std::size_t place = 0;
    // The item was made with one key per entry of `c.frames`, so `place` stays in range; for the
    // empty case the loop does not run.
    for (MotionKey* key = motion.firstKey; key; key = key->next) key->frame = c.frames[place++];
    repairKeyOrder(motion);
    EXPECT_EQ(host.frames(0), c.repaired);
    EXPECT_EQ(motion.lastKeyFrame, c.lastKeyFrame);
  }
}

}  // namespace
