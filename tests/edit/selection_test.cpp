// Marks by frame range with their qualifiers, the Select KeyFrame dialog, and the switch between
// the ONE and MULTI item selection modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/selection.h"
#include "hostapi/value_cells.h"
#include "editing_host.h"
#include "panel/commands.h"

namespace {

using edittest::EditingHost;
using edittest::KeySpec;

// Runs key marking, the Select dialog and the mode buttons against an EditingHost, then reads back
// the marks, item flags, button values and redraw count. Tables hold the cases, and each case
// builds its own host, so no marks or counts carry over. Dialog tests hand the host a script of
// answers before the command runs. The redraw count separates functions that leave redrawing to
// their caller from commands that redraw themselves.
struct MarkCase {
  int32_t low;
  int32_t high;
  uint8_t qualifiers;
  std::vector<int32_t> marked;  // of keys at 0, 10, 20, 30 of which 0 and 30 start marked
};

// The order of the rules shows where a range and a qualifier compete. -1..-1 clears every mark
// even with markAdd, and 0..-1 marks every key even with markRemove. Other pairs are inclusive
// ranges: 10..20 without a qualifier replaces the marks at 0 and 30, with markAdd it keeps them,
// and 0..20 with markRemove leaves only 30. A reversed range such as 20..10 holds no key, so it
// just clears.
TEST(MarkKeys, TheFirstRuleThatAppliesSetsEachMark) {
  const MarkCase cases[] = {
      {-1, -1, 0, {}},
      {-1, -1, markAdd, {}},
      {0, -1, 0, {0, 10, 20, 30}},
      {0, -1, markRemove, {0, 10, 20, 30}},
      {10, 20, 0, {10, 20}},
      {10, 20, markAdd, {0, 10, 20, 30}},
      {0, 20, markRemove, {30}},
      {-1, 10, 0, {0, 10}},  // low -1 with another high is a range like any other
      {20, 10, 0, {}},
      {0, 0, 0, {0}},
  };
  for (const MarkCase& c : cases) {
    EditingHost host;
    host.addItems({{{0, true}, {10}, {20}, {30, true}}});
    markKeys(host.state, c.low, c.high, 0, c.qualifiers);
    // The unary plus promotes the uint8_t to int, so that a failure prints a number and not a
    // character.
    EXPECT_EQ(host.markedFrames(0), c.marked) << c.low << ".." << c.high << " " << +c.qualifiers;
    EXPECT_EQ(host.redraws, 0);
  }
}

// Item 0 is passed while item 1 is current, and both have the same keys, so marks on the wrong
// item would show.
TEST(MarkKeys, OneModeWorksOnTheCurrentItemWhateverItemIsGiven) {
  EditingHost host;
  host.addItems({edittest::keysAt({0, 5}), edittest::keysAt({0, 5})});
  host.state.scene.currentItem = 1;
  markKeys(host.state, 0, -1, 0, 0);
  EXPECT_EQ(host.markedFrames(0), std::vector<int32_t>{});
  EXPECT_EQ(host.markedFrames(1), (std::vector<int32_t>{0, 5}));
}

struct SelectCase {
  const char* answers;
  std::vector<int32_t> marked;  // of keys at 0, 10, 20, 30 of which 30 starts marked
  int redraws;
};

// The dialog does not hand every pair straight to markKeys. A maximum below the minimum ends up as
// the minimum: 20 and 10 mark only 20, and 0 and -1 mark only 0 instead of every key. -1 and -1
// still clear all marks, even with Add Frame on. Cancel keeps the mark at 30 and does not redraw.
TEST(SelectKeyFrame, MarksTheRangeEntered) {
  const SelectCase cases[] = {
      {"set \"Minimum Frame\" 10\nset \"Maximum Frame\" 20\nok\n", {10, 20}, 1},
      {"set \"Minimum Frame\" 20\nset \"Maximum Frame\" 10\nok\n", {20}, 1},
      {"set \"Minimum Frame\" 0\nset \"Maximum Frame\" -1\nok\n", {0}, 1},
      {"set \"Minimum Frame\" -1\nset \"Maximum Frame\" -1\nset \"Add Frame\" 1\nok\n", {}, 1},
      {"set \"Minimum Frame\" 0\nset \"Maximum Frame\" 10\nset \"Add Frame\" 1\nok\n",
       {0, 10, 30}, 1},
      {"set \"Minimum Frame\" 0\nset \"Maximum Frame\" 10\ncancel\n", {30}, 0},
  };
  for (const SelectCase& c : cases) {
    EditingHost host(std::string("expect panel \"Select KeyFrame\"\n") + c.answers);
    host.addItems({{{0}, {10}, {20}, {30, true}}});
    runCommand(host.state, SelectCommand);
    EXPECT_FALSE(host.scriptFailed()) << c.answers;
    EXPECT_EQ(host.markedFrames(0), c.marked) << c.answers;
    EXPECT_EQ(host.redraws, c.redraws) << c.answers;
    // Holds after Cancel as well as after OK.
    EXPECT_EQ(host.state.panel.mouseFlags, 0) << c.answers;
  }
}

TEST(SelectKeyFrame, InMultiModeMarksEverySelectedItem) {
  EditingHost host("set \"Minimum Frame\" 5\nset \"Maximum Frame\" 5\nok\n");
  host.addItems({edittest::keysAt({5}), edittest::keysAt({5}), edittest::keysAt({5})});
  host.state.scene.selectionMode = SelectionMulti;
  // Item 1 has the same key at 5 but stays unselected, so it must end without a mark.
  host.state.scene.itemSelected[0] = host.state.scene.itemSelected[2] = 1;
  runCommand(host.state, SelectCommand);
  EXPECT_EQ(host.markedFrames(0), std::vector<int32_t>{5});
  EXPECT_EQ(host.markedFrames(1), std::vector<int32_t>{});
  EXPECT_EQ(host.markedFrames(2), std::vector<int32_t>{5});
}

TEST(SelectAll, MarksEveryKeyOfTheItemsActedOnAndRedraws) {
  EditingHost host;
  host.addItems({edittest::keysAt({0, 5}), edittest::keysAt({0, 7})});
  // Item 1 is made current so that item 0, which the command must leave alone, is not simply the
  // default.
  host.state.scene.currentItem = 1;
  runCommand(host.state, SelectAllCommand);
  EXPECT_EQ(host.markedFrames(0), std::vector<int32_t>{});
  EXPECT_EQ(host.markedFrames(1), (std::vector<int32_t>{0, 7}));
  EXPECT_EQ(host.redraws, 1);
  deselectAllKeys(host.state);
  EXPECT_EQ(host.markedFrames(1), std::vector<int32_t>{});
  EXPECT_EQ(host.redraws, 1);  // its callers redraw
}

// Three items with keys at 0 and 10, every key marked.
void threeMarkedItems(EditingHost& host) {
  const std::vector<KeySpec> keys = edittest::keysAt({0, 10}, true);
  host.addItems({keys, keys, keys});
}

// One and Multi are clicks on a button. OneKey runs the same command as One but passes no control,
// and sets the button to 1 instead of toggling it.
enum class Press { One, Multi, OneKey };

struct ModeCase {
  const char* what;
  int32_t mode;                        // before
  std::vector<int16_t> selected;       // flags before
  Press press;
  int32_t modeAfter;
  int32_t currentAfter;                // the current item is 1 before
  std::vector<int16_t> selectedAfter;
  std::vector<bool> keepsMarks;        // per item
  int redraws;
};

// Either button switches the mode when its value flips, so turning One off enters MULTI just as
// turning Multi on does. Entering MULTI selects the current item. Leaving it with items 0 and 2
// selected makes 0, the lowest, current; item 2 loses its marks, while item 1, which was not
// selected, keeps its own.
const ModeCase kModeCases[] = {
    {"One turned off in ONE mode", SelectionOne, {0, 0, 0}, Press::One, SelectionMulti, 1,
     {0, 1, 0}, {true, true, true}, 1},
    {"Multi turned on in ONE mode", SelectionOne, {0, 0, 0}, Press::Multi, SelectionMulti, 1,
     {0, 1, 0}, {true, true, true}, 1},
    {"One turned on in MULTI mode", SelectionMulti, {1, 0, 1}, Press::One, SelectionOne, 0,
     {0, 0, 0}, {true, true, false}, 1},
    {"Multi turned off in MULTI mode", SelectionMulti, {1, 0, 1}, Press::Multi, SelectionOne,
     0, {0, 0, 0}, {true, true, false}, 1},
    {"no item selected in MULTI mode keeps the current item", SelectionMulti, {0, 0, 0},
     Press::One, SelectionOne, 1, {0, 0, 0}, {true, true, true}, 1},
    {"the key for ONE in ONE mode", SelectionOne, {0, 0, 0}, Press::OneKey, SelectionOne, 1,
     {0, 0, 0}, {true, true, true}, 0},
};

class ModeSwitch : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeSwitch, FlagsMarksAndButtonsFollowTheNewMode) {
  const ModeCase& c = GetParam();
  EditingHost host;
  threeMarkedItems(host);
  EditorState& state = host.state;
  state.scene.selectionMode = c.mode;
  state.scene.currentItem = 1;
  // Anchor 0 and count 2 differ from what entering MULTI must leave (anchor 1, count 1), so the
  // switch has to write both.
  state.scene.anchorItem = 0;
  state.scene.selectedCount = 2;
  for (int32_t i = 0; i < 3; ++i) state.scene.itemSelected[i] = c.selected[i];
  const bool multi = c.mode == SelectionMulti;
  // The mode was written directly into the scene, so the buttons must be brought in line by hand
  // before one of them is toggled.
  setControlInteger(state.panel.oneButton, ControlValue, multi ? 0 : 1);
  setControlInteger(state.panel.multiButton, ControlValue, multi ? 1 : 0);
  // A click toggles the button before its callback runs; the key sets it to 1.
  HostControl* button = c.press == Press::Multi ? state.panel.multiButton : state.panel.oneButton;
  // Clicking One in ONE mode takes it from 1 to 0, and in MULTI mode from 0 to 1.
  const int32_t value = c.press == Press::OneKey ? 1 : 1 - host.valueOf(button);
  setControlInteger(button, ControlValue, value);
  const CommandId command = c.press == Press::Multi ? MultiModeCommand : OneModeCommand;
  runCommand(state, command, c.press == Press::OneKey ? nullptr : button);

  EXPECT_EQ(state.scene.selectionMode, c.modeAfter);
  EXPECT_EQ(state.scene.currentItem, c.currentAfter);
  EXPECT_EQ(std::vector<int16_t>(state.scene.itemSelected, state.scene.itemSelected + 3),
            c.selectedAfter);
  for (int32_t i = 0; i < 3; ++i) {
    const std::vector<int32_t> marks = c.keepsMarks[i] ? std::vector<int32_t>{0, 10}
                                                       : std::vector<int32_t>{};
    EXPECT_EQ(host.markedFrames(i), marks) << "item " << i;
  }
  const bool multiAfter = c.modeAfter == SelectionMulti;
  EXPECT_EQ(host.valueOf(state.panel.oneButton), multiAfter ? 0 : 1);
  EXPECT_EQ(host.valueOf(state.panel.multiButton), multiAfter ? 1 : 0);
  // A case without a redraw is one where the mode was already set; there the count of 2 must
  // survive untouched.
  if (c.redraws > 0) {
    EXPECT_EQ(state.scene.selectedCount, 1);
    for (HostControl* b :
         {state.panel.cutButton, state.panel.copyButton, state.panel.motionButton}) {
      EXPECT_EQ(host.ghosted(b), multiAfter);
    }
    // The anchor is checked only on entering MULTI; the table makes no demand on it after a return
    // to ONE.
    if (multiAfter) {
      EXPECT_EQ(state.scene.anchorItem, state.scene.currentItem);
    }
  } else {
    EXPECT_EQ(state.scene.selectedCount, 2);
  }
  EXPECT_EQ(host.redraws, c.redraws);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ModeSwitch, ::testing::ValuesIn(kModeCases),
                         [](const ::testing::TestParamInfo<ModeCase>& info) {
                           // gtest needs a unique name without spaces or punctuation for each
                           // case, so the description is converted.
                           return edittest::caseName(info.param.what);
                         });

}  // namespace
