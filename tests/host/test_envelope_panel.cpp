// The envelope handler's motion panel, opened as the module opens it and driven by a script.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "envelope/envelope_table.h"
#include "faults/fault_plan.h"
#include "panels/panel_table.h"
#include "script/script_session.h"
#include "test_panel_fixture.h"
#include "transcript/transcript.h"

namespace {

// The description, the expected transcript and the refused panel's name in the tests below use
// this one string, so they match exactly.
constexpr const char* kTitle = "Keyloom version 1.3";

EnvelopeHandler& handler() { return *host::envelopeHandlerTable(); }

// The description the module hands over: its title and nine channels.
MotionPanelDesc description() {
  // Value-initialised, so a channel entry that is not filled in below has no name; the panel makes
  // no field for such an entry.
  MotionPanelDesc desc{};
  desc.panels = host::panelServicesTable();
  desc.title = kTitle;
  const char* names[] = {"X Position", "Y Position", "Z Position", "Heading", "Pitch",
                         "Bank",       "X Scale",    "Y Scale",    "Z Scale"};
  for (int i = 0; i < 9; ++i) {
    // Channels 3 to 5, the angles, run from -360 to 360; the other six run from 0 to 100.
    const float limit = i >= 3 && i < 6 ? 360.0f : 100.0f;
    // The names are string literals, so they outlive the local array that lists them and stay
    // valid in the returned description.
    desc.channels[i] = {names[i], i >= 3 && i < 6 ? -limit : 0.0f, limit};
  }
  return desc;
}

// Walks next from firstKey and expects each prev to name the key just passed, starting with null,
// so a badly linked list fails here even when its frames are right.
std::vector<int32_t> framesOf(const Motion* motion) {
  std::vector<int32_t> frames;
  const MotionKey* previous = nullptr;
  for (const MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
    EXPECT_EQ(key->prev, previous);
    frames.push_back(key->frame);
    previous = key;
  }
  return frames;
}

// Counts places from 1, as the panel's "Key" field does: place 3 steps twice and stops on the
// third key. A place past the end gives null.
const MotionKey* keyAt(const Motion* motion, int place) {
  const MotionKey* key = motion->firstKey;
  while (key != nullptr && --place > 0) key = key->next;
  return key;
}

class MotionPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    motion_ = handler().newMotion(nullptr);
    ASSERT_NE(motion_, nullptr);
  }
  void TearDown() override {
    // Frees the motion current at the end of the test, which may be a later one than SetUp made.
    // The handler accepts null here.
    handler().freeMotion(motion_);
    // The fault plan is shared by the whole process; without the reset, a refusal planned in one
    // test would reach the next.
    host::faultPlan() = host::FaultPlan{};
  }

  // Keys at these frames; channel i of a key holds frame * (i + 1) / 2.
  void addKeys(const std::vector<int32_t>& frames) {
    for (const int32_t frame : frames) {
      // Zeroed memory leaves bias, continuity, linear and the value after the last channel at 0,
      // which the tests rely on for keys they never set.
      auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
      key->frame = frame;
      // Uses the motion's channel count at this moment, so a test that wants fewer channels must
      // lower it before adding keys. A key at frame 10 gets 5, 10, 15 and so on.
      for (int i = 0; i < motion_->channelCount; ++i) key->values[i] = frame * (i + 1.0) / 2.0;
      key->tension = 0.25;
      handler().insertKey(motion_, key);
      // insertKey raises keyCount but leaves lastKeyFrame alone, so it is kept here. This holds
      // only if the frames are passed in ascending order.
      motion_->lastKeyFrame = frame;
    }
  }

  // Runs one panel from opening to closing. The session must exist before editMotion, since its
  // script drives the panel, and the transcript is copied out before the session ends. A failed
  // "expect" in the script fails the test here, with the transcript printed.
  int32_t edit(const std::string& script, const MotionPanelDesc& desc = description()) {
    host::ScriptSession session(script);
    const int32_t result = handler().editMotion(motion_, &desc);
    transcript_ = session.transcript();
    EXPECT_FALSE(session.failed()) << testing::PrintToString(transcript_);
    return result;
  }

  // The three transcript lines of a panel that opened: its opening, how it closed, and what
  // editMotion gave back.
  std::vector<std::string> closedWith(const char* how, const char* result) {
    return {std::string("panel open \"") + kTitle + "\"",
            std::string("panel close \"") + kTitle + "\" " + how,
            std::string("motion edit ") + result};
  }

  Motion* motion_ = nullptr;
  std::vector<std::string> transcript_;
};

// Key 1 is at frame 4, so the nine channels read 2, 4, up to 18. Rows are 24 pixels apart, from
// y=10 to y=418. A control's x is 122 less its label's width: "Remove Motion" takes 112 and starts
// at 10, "Frame" takes 48 and starts at 74.
TEST_F(MotionPanelTest, OpensOnTheFirstKeyWithItsControlsInOrder) {
  addKeys({4, 10});
  const std::string listing =
      (std::filesystem::temp_directory_path() / "keyloom_hostscene_motion_controls.txt").string();
  EXPECT_EQ(edit("controls " + host::quoted(listing) + "\ncancel\n"), 0);
  EXPECT_EQ(transcript_, closedWith("cancel", "0"));
  // Every hot area in one column, right of the widest label ("Remove Motion", 112 pixels).
  EXPECT_EQ(paneltest::readFile(listing),
            "#1 NumControl \"Key\" x=90 y=10 value=1 max=0 ghosted=0\n"
            "#2 NumControl \"Frame\" x=74 y=34 value=4 max=0 ghosted=0\n"
            "#3 FloatControl \"X Position\" x=34 y=58 value=2 max=0 ghosted=0\n"
            "#4 FloatControl \"Y Position\" x=34 y=82 value=4 max=0 ghosted=0\n"
            "#5 FloatControl \"Z Position\" x=34 y=106 value=6 max=0 ghosted=0\n"
            "#6 FloatControl \"Heading\" x=58 y=130 value=8 max=0 ghosted=0\n"
            "#7 FloatControl \"Pitch\" x=74 y=154 value=10 max=0 ghosted=0\n"
            "#8 FloatControl \"Bank\" x=82 y=178 value=12 max=0 ghosted=0\n"
            "#9 FloatControl \"X Scale\" x=58 y=202 value=14 max=0 ghosted=0\n"
            "#10 FloatControl \"Y Scale\" x=58 y=226 value=16 max=0 ghosted=0\n"
            "#11 FloatControl \"Z Scale\" x=58 y=250 value=18 max=0 ghosted=0\n"
            "#12 FloatControl \"Tension\" x=58 y=274 value=0.25 max=0 ghosted=0\n"
            "#13 FloatControl \"Continuity\" x=34 y=298 value=0 max=0 ghosted=0\n"
            "#14 FloatControl \"Bias\" x=82 y=322 value=0 max=0 ghosted=0\n"
            "#15 BoolControl \"Linear\" x=66 y=346 value=0 max=0 ghosted=0\n"
            "#16 ButtonControl \"Add Key\" x=58 y=370 value=0 max=0 ghosted=0\n"
            "#17 ButtonControl \"Delete Key\" x=34 y=394 value=0 max=0 ghosted=0\n"
            "#18 ButtonControl \"Remove Motion\" x=10 y=418 value=0 max=0 ghosted=0\n");
  std::remove(listing.c_str());
}

// The key from frame 20 moves to 5 and so becomes place 2. Its copy lands on 6 as place 3, then
// moves to 10, where it goes after the key already there and becomes place 4. Key numbers outside
// the list are clamped: 99 shows key 4 and -4 shows key 1.
TEST_F(MotionPanelTest, FieldsEditTheShownKeyAndFrameMovesIt) {
  addKeys({0, 10, 20});
  const int32_t result = edit(
      "expect value Key 1\n"
      "set Key 3\n"
      "expect value Frame 20\n"
      "expect value \"X Position\" 10\n"
      "set \"X Position\" 7.5\n"
      "set Bias -0.5\n"
      "set Linear 1\n"
      "# to frame 5: between the first two keys\n"
      "set Frame 5\n"
      "expect value Key 2\n"
      "# a copy on the next free frame, shown\n"
      "press \"Add Key\"\n"
      "expect value Key 3\n"
      "expect value Frame 6\n"
      "expect value Bias -0.5\n"
      "set Frame 10\n"
      "expect value Key 4\n"
      "set Continuity 0.75\n"
      "set Key 99\n"
      "expect value Key 4\n"
      "expect value Continuity 0.75\n"
      "set Key -4\n"
      "expect value Key 1\n"
      "expect value Frame 0\n"
      "ok\n");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(transcript_, closedWith("ok", "1"));
  EXPECT_EQ(framesOf(motion_), (std::vector<int32_t>{0, 5, 10, 10}));
  EXPECT_EQ(motion_->keyCount, 4);
  // The key that was last, at 20, has moved away, so the panel must have lowered this from 20 to
  // 10.
  EXPECT_EQ(motion_->lastKeyFrame, 10);
  const MotionKey* moved = keyAt(motion_, 2);
  EXPECT_EQ(moved->values[0], 7.5);
  // Never edited, so it still holds the value from its old frame: 20 * 2 / 2. Moving a key changes
  // its frame and place, not its values.
  EXPECT_EQ(moved->values[1], 20.0);
  EXPECT_EQ(moved->bias, -0.5);
  EXPECT_EQ(moved->linear, 1);
  // Continuity was set after "Add Key", while the copy was shown, so the key copied from must not
  // have it.
  EXPECT_EQ(moved->continuity, 0.0);
  const MotionKey* copy = keyAt(motion_, 4);
  EXPECT_EQ(copy->values[0], 7.5);
  EXPECT_EQ(copy->bias, -0.5);
  EXPECT_EQ(copy->continuity, 0.75);
  EXPECT_EQ(keyAt(motion_, 3)->values[0], 5.0) << "the key first at frame 10 is untouched";
}

// A scene file cannot keep them, so a key never takes them: the field shows the key's value
// again, and a key built from the fields takes 0 for them.
TEST_F(MotionPanelTest, FieldsWithoutAFiniteNumberLeaveTheKeyAsItWas) {
  addKeys({0, 10});
  // Both keys are deleted halfway, so the last three steps work without a shown key: "Y Position"
  // and "Continuity" are then plain field values, which "Add Key" gathers into a new key.
  const int32_t result = edit(
      "set Key 2\n"
      "set \"X Position\" nan\n"
      "expect value \"X Position\" 5\n"
      "set Bias -inf\n"
      "expect value Bias 0\n"
      "set Key 1\n"
      "set Tension inf\n"
      "expect value Tension 0.25\n"
      "press \"Delete Key\"\n"
      "press \"Delete Key\"\n"
      "set \"Y Position\" 3\n"
      "set Continuity nan\n"
      "press \"Add Key\"\n"
      "ok\n");
  EXPECT_EQ(result, 1);
  // An assertion that stops the test, because firstKey is dereferenced next.
  ASSERT_EQ(motion_->keyCount, 1);
  const MotionKey& built = *motion_->firstKey;
  EXPECT_EQ(built.values[1], 3.0);
  EXPECT_EQ(built.continuity, 0.0);
}

// Of frames 0, 10 and 20, deleting place 2 shows 20, now in that place. Deleting it leaves no
// place 2, so the last key, frame 0, is shown. After that one goes, "Key" reads 0, and neither
// another delete nor choosing key 1 changes that.
TEST_F(MotionPanelTest, DeleteShowsTheKeyNowInThatPlaceElseTheLastElseNone) {
  addKeys({0, 10, 20});
  const int32_t result = edit(
      "set Key 2\n"
      "press \"Delete Key\"\n"
      "expect value Key 2\n"
      "expect value Frame 20\n"
      "press \"Delete Key\"\n"
      "expect value Key 1\n"
      "expect value Frame 0\n"
      "press \"Delete Key\"\n"
      "expect value Key 0\n"
      "press \"Delete Key\"\n"
      "set Key 1\n"
      "expect value Key 0\n"
      "cancel\n");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(transcript_, closedWith("cancel", "0"));
  // The deletions stay although the panel was cancelled: it edits the motion directly, and a
  // caller that wants the old keys back must restore them from a copy.
  EXPECT_EQ(motion_->firstKey, nullptr);
  EXPECT_EQ(motion_->keyCount, 0);
  EXPECT_EQ(motion_->lastKeyFrame, 0);
}

// The motion starts empty, so the fields belong to no key until "Add Key" makes one. "X Position"
// is left alone and gives 0.
TEST_F(MotionPanelTest, AddKeyWithoutAShownKeyBuildsOneFromTheFields) {
  const int32_t result = edit(
      "expect value Key 0\n"
      "set Frame 12\n"
      "set \"Y Position\" 3\n"
      "set Tension 0.5\n"
      "set Linear 1\n"
      "press \"Add Key\"\n"
      "expect value Key 1\n"
      "expect value Frame 12\n"
      "ok\n");
  EXPECT_EQ(result, 1);
  ASSERT_EQ(framesOf(motion_), (std::vector<int32_t>{12}));
  EXPECT_EQ(motion_->keyCount, 1);
  EXPECT_EQ(motion_->lastKeyFrame, 12);
  const MotionKey* key = motion_->firstKey;
  EXPECT_EQ(key->values[0], 0.0);
  EXPECT_EQ(key->values[1], 3.0);
  EXPECT_EQ(key->tension, 0.5);
  EXPECT_EQ(key->linear, 1);
  // A new motion has nine channels, so index 9 is the mark that follows them.
  EXPECT_EQ(key->values[9], 0.0) << "not marked";
}

// "Add Key" never puts a second key on a frame: the copy of the shown key goes on the first
// frame that holds none after the shown key's, the key built from the fields on the first
// from the "Frame" field's value; with none free up to the last frame a key can have, nothing
// is added and the shown key stays.
TEST_F(MotionPanelTest, AddKeyGoesOnTheFirstFreeFrame) {
  // The largest int32_t: looking for a free frame beyond it would overflow, so the search has to
  // end here.
  constexpr int32_t kLast = 2147483647;
  struct Row {
    const char* what;
    std::vector<int32_t> frames;
    std::string before;  // script lines before "Add Key"
    std::vector<int32_t> after;
    int32_t shownPlace;   // "Key" after it
    int32_t shownFrame;   // "Frame" after it
    // Also -1 in the rows where nothing is added, since there is no copy to check.
    int32_t copiedFrame;  // the frame of the key copied, or -1 for a key built from the fields
  };
  // In the row with two keys on the next frame, the key at 7 first moves to 6, giving 5, 6, 6, 8.
  // With 5 shown, the copy passes both sixes and takes 7, as place 4.
  const Row rows[] = {
      {"the next frame free", {0, 10}, "", {0, 1, 10}, 2, 1, 0},
      {"the next frame taken", {0, 1, 5}, "", {0, 1, 2, 5}, 3, 2, 0},
      {"several taken in a row", {2, 3, 4, 5, 6, 9}, "set Key 2\n", {2, 3, 4, 5, 6, 7, 9}, 6, 7, 3},
      {"free frames before the shown key are not looked at", {0, 10, 11}, "set Key 2\n",
       {0, 10, 11, 12}, 4, 12, 10},
      {"two keys on the next frame", {5, 6, 7, 8}, "set Key 3\nset Frame 6\nset Key 1\n",
       {5, 6, 6, 7, 8}, 4, 7, 5},
      {"no key shown", {}, "set Frame 12\n", {12}, 1, 12, -1},
      {"no key shown, at the last frame", {}, "set Frame 2147483647\n", {kLast}, 1, kLast, -1},
      {"the last frame taken", {kLast - 1, kLast}, "", {kLast - 1, kLast}, 1, kLast - 1, -1},
      {"the shown key on the last frame", {0, kLast}, "set Key 2\n", {0, kLast}, 2, kLast, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Each row needs a motion of its own. The old one is freed before the member is replaced, so
    // TearDown has just the last one left to free.
    handler().freeMotion(motion_);
    motion_ = handler().newMotion(nullptr);
    addKeys(row.frames);
    const std::string after = "expect value Key " + std::to_string(row.shownPlace) +
                              "\nexpect value Frame " + std::to_string(row.shownFrame) + "\n";
    // The "expect" lines run while the panel is still open, right after "Add Key". The result is 1
    // even when no key was added, because the panel closes with ok.
    EXPECT_EQ(edit(row.before + "press \"Add Key\"\n" + after + "ok\n"), 1);
    EXPECT_EQ(framesOf(motion_), row.after);
    EXPECT_EQ(motion_->keyCount, static_cast<int32_t>(row.after.size()));
    EXPECT_EQ(motion_->lastKeyFrame, row.after.back());
    if (row.copiedFrame >= 0) {
      const MotionKey* copy = keyAt(motion_, row.shownPlace);
      // Channel 0 holds half the frame of the key copied, which tells the source apart: in the row
      // that copies frame 3 to frame 7 it must be 1.5, not 3.5.
      EXPECT_EQ(copy->values[0], row.copiedFrame / 2.0);
      EXPECT_EQ(copy->tension, 0.25);
      EXPECT_EQ(copy->values[9], 0.0) << "not marked";
    }
  }
}

TEST_F(MotionPanelTest, TheMarkAfterTheMotionsChannelsIsNotAField) {
  // Set before the keys are added, so that addKeys fills values 0 to 2 and index 3 is left for the
  // mark.
  motion_->channelCount = 3;
  addKeys({0});
  auto* marked = motion_->firstKey;
  marked->values[3] = 1.0;
  // The description still names nine channels, and "Heading" is channel 3, the very index of the
  // mark. Setting it must not write into the key, while "Z Position", channel 2, must.
  EXPECT_EQ(edit("set Heading 50\nset \"Z Position\" 2\npress \"Add Key\"\nok\n"), 1);
  EXPECT_EQ(marked->values[3], 1.0);
  EXPECT_EQ(marked->values[2], 2.0);
  ASSERT_EQ(framesOf(motion_).size(), 2u);
  EXPECT_EQ(marked->next->values[2], 2.0);
  EXPECT_EQ(marked->next->values[3], 0.0) << "the new key starts unmarked";
}

// An envelope's description names only its own channels: one field for each named entry, none
// for the entries without a name after them.
TEST_F(MotionPanelTest, OneFieldPerNamedChannel) {
  // Matches the two entries named below; the rest of the description stays without names.
  motion_->channelCount = 2;
  addKeys({0, 10});
  MotionPanelDesc desc{};
  desc.panels = host::panelServicesTable();
  desc.title = kTitle;
  desc.channels[0] = {"LensFlare 1", -1e6f, 1e6f};
  desc.channels[1] = {"LensFlare 2", -1e6f, 1e6f};
  const std::string listing =
      (std::filesystem::temp_directory_path() / "keyloom_hostscene_envelope_fields.txt").string();
  EXPECT_EQ(edit("set \"LensFlare 2\" 7\ncontrols " + host::quoted(listing) + "\nok\n", desc), 1);
  EXPECT_EQ(motion_->firstKey->values[1], 7.0);
  EXPECT_EQ(motion_->firstKey->values[0], 0.0);
  std::vector<std::string> labels;
  std::istringstream lines(paneltest::readFile(listing));
  for (std::string line; std::getline(lines, line);) {
    // The label is what stands between the first two quotes of a listing line, so the control's
    // number, type and position are not compared.
    const std::size_t open = line.find('"');
    labels.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"Key", "Frame", "LensFlare 1", "LensFlare 2",
                                              "Tension", "Continuity", "Bias", "Linear",
                                              "Add Key", "Delete Key", "Remove Motion"}));
  std::remove(listing.c_str());
}

TEST_F(MotionPanelTest, RemoveMotionGivesMinusOneAndLeavesTheMotionToTheCaller) {
  addKeys({0, 10});
  EXPECT_EQ(edit("press \"Remove Motion\"\n"), -1);
  // The panel reports a plain cancel when it closes; only the result, -1, tells the caller that
  // the motion is to be removed.
  EXPECT_EQ(transcript_, closedWith("cancel", "-1"));
  EXPECT_EQ(framesOf(motion_), (std::vector<int32_t>{0, 10}));
}

TEST_F(MotionPanelTest, RefusedPanelOrControlGivesZeroAndWritesNothing) {
  // The refusals strike the panel itself, then the first control, one in the middle and the last,
  // so giving up is tested at each stage of building. An empty transcript means that not even the
  // opening was recorded.
  addKeys({0, 10});
  for (const std::string& refusal : {std::string("panel:") + kTitle, std::string("control:Key"),
                                    std::string("control:Z Scale"),
                                    std::string("control:Remove Motion")}) {
    // Clears the refusal of the round before, so that each round has a single one.
    host::faultPlan() = host::FaultPlan{};
    ASSERT_TRUE(host::addFault(host::faultPlan(), refusal));
    EXPECT_EQ(edit(""), 0) << refusal;
    EXPECT_TRUE(transcript_.empty()) << refusal;
    EXPECT_EQ(framesOf(motion_), (std::vector<int32_t>{0, 10}));
  }
  // Without a motion or a description the result is 0, the same as for a cancelled panel.
  EXPECT_EQ(handler().editMotion(nullptr, nullptr), 0);
}

}  // namespace
