// Panels driven by a script: openPanel's transcript, nested modal panels, and every panel
// command with its value rules and its errors.
#include <string>
#include <vector>

#include "script/script_session.h"
#include "test_panel_fixture.h"

namespace {

using paneltest::descriptor;
using paneltest::getInteger;
using paneltest::setInteger;
using Lines = std::vector<std::string>;

// What the callbacks saw, in order.
struct Calls {
  std::vector<std::string> seen;
};

// Records the control's value as an integer when the control can give one. A float control can,
// and its fraction is cut off: -2.5 is seen as -2. A text control cannot, and is recorded without
// its value.
void onEvent(HostControl* control, void* data) {
  ValueCell cell{};
  cell.integer.kind = ValueKindInteger;
  const bool integer = control->getControlTag(control, ControlValue, &cell) == 1;
  static_cast<Calls*>(data)->seen.push_back(integer ? "event " + std::to_string(cell.integer.value)
                                                    : "event (text)");
}

void onDraw(HostControl*, void* data) { static_cast<Calls*>(data)->seen.push_back("draw control"); }

void onPanelDraw(HostPanel*, void* data) {
  static_cast<Calls*>(data)->seen.push_back("draw panel");
}

void onKey(HostPanel*, void* data, int32_t key) {
  static_cast<Calls*>(data)->seen.push_back("key " + std::to_string(key));
}

// Serves both the button and the move callback; a move arrives with flags 0.
void onMouse(HostPanel*, void* data, int32_t flags, int32_t x, int32_t y) {
  static_cast<Calls*>(data)->seen.push_back("mouse " + std::to_string(flags) + " " +
                                            std::to_string(x) + " " + std::to_string(y));
}

class PanelCommandTest : public paneltest::PanelTest {
 protected:
  Calls calls;

  // Callbacks and their data travel through integer tags, hence the casts. The data is the
  // fixture's own calls, so the fixture must outlive the panel's last run.
  void wire(HostControl* control, ControlCallback event) {
    setInteger(control, ControlEventCallback, reinterpret_cast<intptr_t>(event));
    setInteger(control, ControlUserData, reinterpret_cast<intptr_t>(&calls));
  }

  // One control of every kind, each with an event callback that reports its value.
  HostPanel* makeEditor() {
    HostPanel* panel = makePanel("Editor");
    // The order here fixes the numbers that scripts use, #1 for Frame to #8 for One, as well as
    // the positions in the listings. The slider and the canvas have empty labels, so the tests
    // reach them as #3 and #7. A new kind belongs at the end.
    const struct {
      const char* type;
      ControlDescriptor desc;
      const char* label;
    } controls[] = {
        {"NumControl", descriptor(DescriptorInteger), "Frame"},
        {"ButtonControl", descriptor(DescriptorSized, 102), "Add Key"},
        {"HSlideControl", descriptor(DescriptorSlider, 200, -5, 10), ""},
        {"BoolControl", descriptor(DescriptorBool), "Linear"},
        {"FloatControl", descriptor(DescriptorFloat), "Tension"},
        {"FileControl", descriptor(DescriptorText, 64), "Path"},
        {"CanvasControl", descriptor(DescriptorSized, 100, 50), ""},
        {"BoolButtonControl", descriptor(DescriptorSized, 51), "One"},
    };
    for (const auto& c : controls) wire(add(panel, c.type, c.desc, c.label), onEvent);
    services->setPanelTag(panel, PanelUserData, &calls);
    services->setPanelTag(panel, PanelKeyCallback, reinterpret_cast<void*>(onKey));
    services->setPanelTag(panel, PanelMouseButtonCallback, reinterpret_cast<void*>(onMouse));
    services->setPanelTag(panel, PanelMouseMoveCallback, reinterpret_cast<void*>(onMouse));
    return panel;
  }

  // Opens the panel under a script and gives the transcript. The session must be there before
  // openPanel, which runs the commands and returns only when the panel has closed: 1 after ok, 0
  // after cancel or a failed command.
  Lines run(HostPanel* panel, const std::string& script, int32_t expectedResult) {
    host::ScriptSession session(script);
    EXPECT_EQ(services->openPanel(panel, KL_OPEN_DIALOG), expectedResult) << script;
    return session.transcript();
  }
};

TEST_F(PanelCommandTest, OpenPanelDrawsPanelThenControlsAndClosesAsTheScriptSays) {
  HostPanel* panel = makePanel("Shift \"Keys\"");
  HostControl* canvas = add(panel, "CanvasControl", descriptor(DescriptorSized, 10, 10), "");
  // Has no draw callback, so it must add nothing to what the callbacks saw.
  add(panel, "NumControl", descriptor(DescriptorInteger), "No callback");
  setInteger(canvas, ControlDrawCallback, reinterpret_cast<intptr_t>(onDraw));
  setInteger(canvas, ControlUserData, reinterpret_cast<intptr_t>(&calls));
  services->setPanelTag(panel, PanelUserData, &calls);
  services->setPanelTag(panel, PanelDrawCallback, reinterpret_cast<void*>(onPanelDraw));

  // The comment and the blank line are skipped. The title's quotes are escaped in the script, and
  // the transcript writes them the same way.
  EXPECT_EQ(run(panel, "# a comment\n\nexpect panel \"Shift \\\"Keys\\\"\"\nok\n", 1),
            (Lines{"panel open \"Shift \\\"Keys\\\"\"", "panel close \"Shift \\\"Keys\\\"\" ok"}));
  EXPECT_EQ(calls.seen, (Lines{"draw panel", "draw control"}));
  // The same panel opens a second time: closing it does not destroy it.
  EXPECT_EQ(run(panel, "cancel\n", 0), (Lines{"panel open \"Shift \\\"Keys\\\"\"",
                                              "panel close \"Shift \\\"Keys\\\"\" cancel"}));
}

// The dialog pattern: a button's callback opens, reads and destroys a modal panel of its own.
struct Nested {
  PanelServices* services;
  // Starts at -1, which differs from both the 1 of ok and the 0 of cancel, so a panel that was
  // never opened shows up.
  int32_t innerResult = -1;
  intptr_t innerValue = 0;
};

// Runs while the outer panel is still open, so its openPanel call is nested in the outer one. The
// field is read after the inner panel closes but before it is destroyed, since the control goes
// with its panel.
void openInner(HostControl*, void* data) {
  auto* nested = static_cast<Nested*>(data);
  HostPanel* inner = nested->services->createPanel("Inner", nested->services);
  HostControl* field = nested->services->addControl(inner, "NumControl", nullptr, "Frame");
  nested->innerResult = nested->services->openPanel(inner, KL_OPEN_DIALOG);
  nested->innerValue = getInteger(field, ControlValue);
  nested->services->destroyPanel(inner);
}

TEST_F(PanelCommandTest, ACallbackOpensANestedModalPanelThatTakesTheNextCommands) {
  HostPanel* outer = makePanel("Outer");
  Nested nested{services};
  HostControl* button = add(outer, "ButtonControl", descriptor(DescriptorSized, 102), "Open");
  setInteger(button, ControlEventCallback, reinterpret_cast<intptr_t>(openInner));
  setInteger(button, ControlUserData, reinterpret_cast<intptr_t>(&nested));
  add(outer, "NumControl", descriptor(DescriptorInteger), "Frame");

  // Both panels have a control labelled Frame. While the inner one is open, set reaches its field
  // alone, so 12 is read there and the outer field still holds 0 once the inner panel has closed.
  EXPECT_EQ(run(outer,
                "press Open\nexpect panel Inner\nset Frame 12\nok\n"
                "expect panel Outer\nexpect value Frame 0\nok\n",
                1),
            (Lines{"panel open \"Outer\"", "panel open \"Inner\"", "panel close \"Inner\" ok",
                   "panel close \"Outer\" ok"}));
  EXPECT_EQ(nested.innerResult, 1);
  EXPECT_EQ(nested.innerValue, 12);

  // A failure inside the inner panel cancels both, innermost first, and reads nothing more.
  EXPECT_EQ(run(outer, "press Open\nset Frame x\nok\nok\n", 0),
            (Lines{"panel open \"Outer\"", "panel open \"Inner\"",
                   "script line 2: not a 32-bit integer: \"x\"", "panel close \"Inner\" cancel",
                   "panel close \"Outer\" cancel"}));
  // The failed command closed the inner panel as a cancel, so the 1 of the first run is replaced
  // by 0.
  EXPECT_EQ(nested.innerResult, 0);
}

// Finds the panel through the control's own ControlPanel tag, so the callback needs just the
// services as its data.
void destroyOwnPanel(HostControl* control, void* data) {
  static_cast<PanelServices*>(data)->destroyPanel(
      reinterpret_cast<HostPanel*>(getInteger(control, ControlPanel)));
}

TEST_F(PanelCommandTest, APanelDestroyedByItsOwnCallbackIsFreedOnlyWhenItCloses) {
  // Made straight from the services, because the callback is what destroys it.
  HostPanel* panel = services->createPanel("Doomed", services);
  HostControl* button = add(panel, "ButtonControl", descriptor(DescriptorSized, 102), "Close");
  setInteger(button, ControlEventCallback, reinterpret_cast<intptr_t>(destroyOwnPanel));
  setInteger(button, ControlUserData, reinterpret_cast<intptr_t>(services));
  // After the press the panel no longer counts as open, so the ok that follows fails instead of
  // closing it with 1. The title can still be written in the closing line because the panel is
  // freed only after that.
  EXPECT_EQ(run(panel, "press Close\nok\n", 0),
            (Lines{"panel open \"Doomed\"", "script line 2: no panel is open",
                   "panel close \"Doomed\" cancel"}));
  EXPECT_EQ(services->openPanel(panel, KL_OPEN_DIALOG), 0);  // gone now
}

struct ValueCase {
  const char* script;    // commands before `controls`
  const char* expected;  // the listing lines of the controls that the case is about
  const char* events;    // what the event callbacks saw, joined with ';'
};

// Puts the separator before each line but the first, so one event stands alone and three read as
// "event 1;event 0;event 1". No events give an empty text.
std::string joined(const Lines& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : ";") + line;
  return text;
}

TEST_F(PanelCommandTest, SetAndPressStoreValuesAsAUserWouldAndCallTheEventCallback) {
  // The slider runs from -5 to 10, so 99 is stored as 10 and -99 as -5. A BoolControl stores 1 for
  // 7. The hexadecimal float 0x1.8p1 is 1.5 * 2 = 3. The listing writes floats with six
  // significant digits, so 0.1234567 appears as 0.123457, while its event sees the integer 0.
  // Pressing One three times gives 1, 0, 1.
  const ValueCase cases[] = {
      {"set Frame -2147483648", "#1 NumControl \"Frame\" x=10 y=10 value=-2147483648",
       "event -2147483648"},
      {"set #1 +17", "#1 NumControl \"Frame\" x=10 y=10 value=17", "event 17"},
      {"set #3 99", "#3 HSlideControl \"\" x=10 y=58 value=10 max=10", "event 10"},
      {"set #3 -99", "#3 HSlideControl \"\" x=10 y=58 value=-5 max=10", "event -5"},
      {"set Linear 7", "#4 BoolControl \"Linear\" x=10 y=78 value=1", "event 1"},
      {"set Linear 0", "#4 BoolControl \"Linear\" x=10 y=78 value=0", "event 0"},
      {"set Tension -0.25e1", "#5 FloatControl \"Tension\" x=10 y=102 value=-2.5", "event -2"},
      {"set Tension 0x1.8p1", "#5 FloatControl \"Tension\" x=10 y=102 value=3", "event 3"},
      {"set Tension 0.1234567", "#5 FloatControl \"Tension\" x=10 y=102 value=0.123457", "event 0"},
      {"set Path \"C:\\\\my scenes\\\\a \\\"b\\\".lws\"",
       "#6 FileControl \"Path\" x=10 y=126 value=\"C:\\\\my scenes\\\\a \\\"b\\\".lws\"",
       "event (text)"},
      {"press One\npress One\npress One", "#8 BoolButtonControl \"One\" x=10 y=204 value=1",
       "event 1;event 0;event 1"},
      {"press \"Add Key\"", "#2 ButtonControl \"Add Key\" x=10 y=34 value=0", "event 0"},
  };
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh panel for each case, so values start at 0 and one case's set cannot show up in the
    // next.
    HostPanel* panel = makeEditor();
    calls.seen.clear();
    const std::string path = paneltest::tempPath("values.txt");
    // The controls command comes after the case's own commands and before ok, so the listing holds
    // the values they left behind.
    const Lines transcript = run(panel, std::string(c.script) + "\ncontrols " + path + "\nok\n", 1);
    // Just the opening and closing lines: a failed command would have added a third.
    EXPECT_EQ(transcript.size(), 2u);
    // The added space ends the value, so that value=1 does not also match value=17. It always
    // finds one, as each listing line goes on with another field.
    EXPECT_NE(paneltest::readFile(path).find(std::string(c.expected) + " "), std::string::npos)
        << paneltest::readFile(path);
    EXPECT_EQ(joined(calls.seen), c.events);
  }
}

TEST_F(PanelCommandTest, KeysAndMouseReachThePanelCallbacksWithTheirCodesAndFlags) {
  HostPanel* panel = makeEditor();
  // Named keys have codes above the characters, a single character gives its own code ('a' is 97,
  // '#' is 35), and a hexadecimal number is taken as it stands: 0x2C is 44.
  run(panel,
      "key F1\nkey Left\nkey Right\nkey Up\nkey Down\nkey Delete\nkey a\nkey \"#\"\nkey 0x2C\n"
      "mouse down 30 40\nmouse down 1 2 shift\nmouse up -3 4 ctrl shift\nmouse move 5 6\nok\n",
      1);
  // The mouse flags are a sum: 128 for a press, 2 for shift and 1 for ctrl. So a press with shift
  // is 130, a release with ctrl and shift is 3, and a move is 0. A position left of the panel
  // keeps its negative sign.
  EXPECT_EQ(calls.seen, (Lines{"key 4097", "key 4112", "key 4113", "key 4114", "key 4115",
                               "key 4128", "key 97", "key 35", "key 44", "mouse 128 30 40",
                               "mouse 130 1 2", "mouse 3 -3 4", "mouse 0 5 6"}));

  // Without the callbacks, keys and mouse do nothing.
  HostPanel* bare = makePanel("Bare");
  EXPECT_EQ(run(bare, "key F1\nmouse down 1 1\nmouse move 1 1\nok\n", 1).size(), 2u);
}

TEST_F(PanelCommandTest, GhostedControlsRefusePressAndSetUntilDrawnAgain) {
  HostPanel* dialog = makePanel("Ghosts");
  HostControl* addKey = add(dialog, "ButtonControl", descriptor(DescriptorSized, 102), "Add Key");
  HostControl* frame = add(dialog, "NumControl", descriptor(DescriptorInteger), "Frame");
  wire(addKey, onEvent);
  wire(frame, onEvent);
  // Both controls are ghosted before the panel opens, but Add Key is redrawn at once, which
  // enables it again. Frame stays ghosted.
  frame->drawControl(frame, DrawModeGhost);
  addKey->drawControl(addKey, DrawModeGhost);
  addKey->drawControl(addKey, DrawModeRedraw);

  // The two expectations and the press succeed, so the failure comes from the fourth command. The
  // refused set stores nothing and calls no callback, which leaves the press as the one event.
  EXPECT_EQ(run(dialog,
                "expect ghosted Frame\nexpect enabled \"Add Key\"\npress #1\nset Frame 3\nok\n", 0),
            (Lines{"panel open \"Ghosts\"", "script line 4: control \"Frame\" is ghosted",
                   "panel close \"Ghosts\" cancel"}));
  EXPECT_EQ(calls.seen, (Lines{"event 0"}));
  // Ghosting lasts from one opening to the next, so the control has to be drawn again before the
  // second run.
  frame->drawControl(frame, DrawModeDraw);
  EXPECT_EQ(run(dialog, "expect enabled Frame\nset Frame 3\nok\n", 1).size(), 2u);
}

struct ErrorCase {
  const char* command;
  const char* error;
};

TEST_F(PanelCommandTest, AFailedCommandSaysWhatIsWrong) {
  // A word in quotes is taken as plain text: "#1" is a label and not a number, and "ok" is not a
  // command. Controls count from 1, so #0 does not exist. 2147483648 and 0x80000000 are both one
  // more than the largest 32-bit integer, and 1e999 is too large for a double.
  const ErrorCase cases[] = {
      {"press \"Paste Frame\"", "no control labelled \"Paste Frame\""},
      {"press \"#1\"", "no control labelled \"#1\""},
      {"press #9", "no control #9"},
      {"press #0", "no control #0"},
      {"set \"Add Key\" 1", "cannot set a value on ButtonControl \"Add Key\""},
      {"set #7 1", "cannot set a value on CanvasControl \"\""},
      {"set Frame 2147483648", "not a 32-bit integer: \"2147483648\""},
      {"set Frame 1.5", "not a 32-bit integer: \"1.5\""},
      {"set Frame \"\"", "not a 32-bit integer: \"\""},
      {"set Tension 1.5x", "not a number: \"1.5x\""},
      {"set Tension 1e999", "not a number: \"1e999\""},
      {"set Frame", "usage: set CONTROL VALUE"},
      {"press", "usage: press CONTROL"},
      {"key Escape", "unknown key \"Escape\""},
      {"key 0x", "unknown key \"0x\""},
      {"key 0x80000000", "unknown key \"0x80000000\""},
      {"mouse down 1", "usage: mouse down|up X Y [shift] [ctrl], or mouse move X Y"},
      {"mouse move 1 2 shift", "usage: mouse down|up X Y [shift] [ctrl], or mouse move X Y"},
      {"mouse down x 2", "not a 32-bit integer: \"x\""},
      {"mouse up 1 2 alt", "unknown mouse modifier \"alt\" (shift or ctrl)"},
      {"ok now", "usage: ok takes no words after it"},
      {"expect panel Other", "expected panel \"Other\", open panel is \"Editor\""},
      {"expect value Frame 3", "control \"Frame\" holds 0, not 3"},
      {"expect value #5 0.5", "control #5 holds 0, not 0.5"},
      {"expect value Path \"x\"", "control \"Path\" holds \"\", not \"x\""},
      {"expect ghosted Frame", "control \"Frame\" is not ghosted"},
      {"expect nothing",
       "usage: expect panel TITLE, expect value CONTROL VALUE, expect ghosted "
       "CONTROL or expect enabled CONTROL"},
      {"dump /nonexistent-dir/x/dump.txt", "cannot write \"/nonexistent-dir/x/dump.txt\""},
      {"wiggle", "unknown command \"wiggle\""},
      {"\"ok\"", "unknown command \"ok\""},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.command);
    HostPanel* panel = makeEditor();
    // The ok after the failing command must not be read: a script stops at its first error, so the
    // panel closes as cancelled and returns 0.
    EXPECT_EQ(run(panel, std::string(c.command) + "\nok\n", 0),
              (Lines{"panel open \"Editor\"", std::string("script line 1: ") + c.error,
                     "panel close \"Editor\" cancel"}));
  }
}

TEST_F(PanelCommandTest, ExpectValueAcceptsAFloatAsTheListingWritesIt) {
  HostPanel* panel = makeEditor();
  // Tension matches in both forms, as the six digits of the listing and as the longer number that
  // was set. Linear is set to -1 and expected as 1, since a BoolControl stores 1 for a value other
  // than 0.
  EXPECT_EQ(run(panel,
                "set Tension 0.333333333333\nexpect value Tension 0.333333\n"
                "expect value Tension 0.333333333333\nset Linear -1\nexpect value Linear 1\n"
                "expect value \"Add Key\" 0\nexpect value Path \"\"\nok\n",
                1)
                .size(),
            2u);
}

}  // namespace
