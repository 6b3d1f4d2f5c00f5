// Every dialog through the one dialog helper: its fields, their placement and the panel's width
// from the stand-in host's metrics, its presets, and what happens when the host refuses the
// panel or one of its fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/clipboard.h"
#include "edit/dialog.h"
#include "edit/key_timing.h"
#include "edit/selection.h"
#include "editing_host.h"
#include "panel/commands.h"
#include "faults/fault_plan.h"
#include "hostapi/value_cells.h"
#include "panel/view.h"
#include "panels/panel_records.h"
#include "panels/panel_table.h"
#include "state/host_boundary.h"

namespace {

using edittest::EditingHost;
using host::ControlType;

struct FieldLayout {
  ControlType type;
  const char* label;
  // Labels of different lengths are placed so that their inputs line up. In Shift Keys the inputs
  // start at 128 + 57 = 185; "Low Frame" is 9 * 8 + 8 = 80 wide and so starts at 105, while "Shift
  // Frames by", 128 wide, starts at 57.
  int32_t x;
  // A double, so that one field can hold both the integer presets and the 1.0 of the float
  // control.
  double preset;
};

struct DialogCase {
  DialogId dialog;
  const char* title;
  // The final width is larger than the natural one: one and a half times it for Select KeyFrame
  // (212 gives 318), Paste and Options, and twice it for Shift Keys (228 gives 456), Scale Keys
  // and Reduction.
  int32_t width;
  std::vector<FieldLayout> fields;
};

// Label widths are 8 per character and 8 more; a field's input follows its label; the natural
// width is the widest field's end plus 10, and at least 200; a quarter of it is the indent.
const DialogCase kDialogCases[] = {
    {SelectKeyFrameDialog, "Select KeyFrame", 318,  // natural 212: at 53 each
     {{ControlType::Num, "Minimum Frame", 53, 0},
      {ControlType::Num, "Maximum Frame", 53, 0},
      {ControlType::Bool, "Add Frame", 53, 0}}},
    {PasteDialog, "Paste", 300,  // natural 200: 50 to the right of 10
     {{ControlType::Num, "Paste Frame", 60, 0}}},
    {ShiftKeysDialog, "Shift Keys", 456,  // natural 228: inputs at 128 + 57
     {{ControlType::Num, "Low Frame", 105, 0},
      {ControlType::Num, "High Frame", 97, 0},
      {ControlType::Num, "Shift Frames by", 57, 0}}},
    {ScaleKeysDialog, "Scale Keys", 496,  // natural 248: inputs at 128 + 62
     {{ControlType::Num, "Low Frame", 110, 0},
      {ControlType::Num, "High Frame", 102, 0},
      {ControlType::Float, "Scale Frames by", 62, 1.0}}},
    {ReductionDialog, "Reduction", 400,  // natural 200
     {{ControlType::Num, "Step 1/", 60, 2}, {ControlType::Bool, "Last Frame", 60, 0}}},
    {OptionsDialog, "Options", 306,  // natural 204: inputs at 104 + 51
     {{ControlType::Num, "Frames Range", 51, 75},
      {ControlType::Num, "First Frame", 59, -4},
      {ControlType::Num, "Last Frame", 67, 250},
      {ControlType::Num, "Zoom Factor", 59, 15}}},
};

TEST(Dialogs, FieldsStandWhereTheHostsMetricsPutThem) {
  for (const DialogCase& c : kDialogCases) {
    EditingHost host;
    EditorState& state = host.state;
    // These four values must be set before the dialog is made, because the Options fields take
    // their presets from them. They differ from each other, so two fields that were swapped would
    // show.
    state.panel.viewSpan = 75;
    state.scene.firstFrame = -4;
    state.scene.lastFrame = 250;
    state.panel.zoomStep = 15;
    DialogPanel dialog(state, c.dialog);
    ASSERT_TRUE(dialog.made()) << c.title;
    HostPanel& panel = *dialog.panel();
    EXPECT_EQ(panel.title, c.title);
    ASSERT_EQ(panel.controls.size(), c.fields.size()) << c.title;
    for (std::size_t i = 0; i < c.fields.size(); ++i) {
      // Controls are compared by position, so the order in which the fields were added is checked
      // too.
      const host::ControlRecord& field = *panel.controls[i];
      EXPECT_EQ(field.type, c.fields[i].type) << c.title << " " << i;
      EXPECT_EQ(field.label, c.fields[i].label) << c.title;
      EXPECT_EQ(field.x, c.fields[i].x) << c.fields[i].label;
      // The host record keeps a float control's value in `number` and the value of the other types
      // in `integer`; reading the wrong one would miss the preset.
      const double value = field.type == ControlType::Float ? field.number
                                                            : static_cast<double>(field.integer);
      EXPECT_EQ(value, c.fields[i].preset) << c.fields[i].label;
    }
    int32_t width = 0;
    state.panels->getPanelTag(&panel, PanelWidth, &width);
    EXPECT_EQ(width, c.width) << c.title;
    // The panel must carry the guarded form of the callback and the state as its user data, since
    // that pointer is what the callback is given to work on.
    EXPECT_EQ(panel.drawCallback, guardedCallback<focusDialogField>);
    EXPECT_EQ(panel.userData, &state);
    EXPECT_EQ(state.panel.dialogFocus, dialog.field(0));
    dialog.destroy();
    // The focus points at a control of the panel, so destroying the dialog must clear it. The test
    // destroys the dialog itself, because the check has to come before the dialog's own end of
    // scope.
    EXPECT_EQ(state.panel.dialogFocus, nullptr);
  }
}

struct AddedControl {
  std::string typeName;
  int32_t kind;
  int32_t numbers;  // the descriptor's further numbers, added up: none are given
};

std::vector<AddedControl> g_added;

// Notes what the dialog asked for and then adds the control for real. It calls the host's own
// table, not the one in the state: that one leads back here and the call would never end. The
// notes are global because a table entry is a plain function and can't carry an object.
HostControl* recordingAddControl(HostPanel* panel, const char* typeName,
                                 const ControlDescriptor* descriptor, const char* label) {
  g_added.push_back({typeName, descriptor->kind,
                     descriptor->values[0] + descriptor->values[1] + descriptor->values[2]});
  return host::panelServicesTable()->addControl(panel, typeName, descriptor, label);
}

TEST(Dialogs, FieldsAreAddedWithTheirTypeNamesAndDescriptorKinds) {
  EditingHost host;
  PanelServices services = *host.state.panels;
  services.addControl = recordingAddControl;
  host.state.panels = &services;
  // These two dialogs together use all three field types: Select KeyFrame has number and bool
  // fields, Scale Keys number and float fields.
  for (DialogId dialog : {SelectKeyFrameDialog, ScaleKeysDialog}) {
    g_added.clear();
    DialogPanel panel(host.state, dialog);
    ASSERT_TRUE(panel.made());
    for (const AddedControl& added : g_added) {
      // A type name outside these three gives -1, so an unexpected field fails the comparison
      // instead of passing unnoticed.
      const int32_t kind = added.typeName == "NumControl"     ? 2
                           : added.typeName == "BoolControl"  ? 8
                           : added.typeName == "FloatControl" ? 3
                                                              : -1;
      EXPECT_EQ(added.kind, kind) << added.typeName;
      EXPECT_EQ(added.numbers, 0) << added.typeName;
    }
    // The loop above checks only the types that turned up. Checking the last field's type makes
    // sure that the bool and the float control were really among them.
    EXPECT_EQ(g_added.back().typeName, dialog == ScaleKeysDialog ? "FloatControl" : "BoolControl");
  }
  // The state must stop pointing at the local table before that goes out of scope, because the
  // host's destructor, which runs after it, still calls through state.panels.
  host.state.panels = host::panelServicesTable();
}

// The first and the last label let a test refuse a field before anything has been added, or after
// all the others have been. Paste has a single field, so both labels are the same there.
struct FailureCase {
  const char* title;
  const char* firstLabel;
  const char* lastLabel;
  CommandId command;
};

const FailureCase kFailureCases[] = {
    {"Select KeyFrame", "Minimum Frame", "Add Frame", SelectCommand},
    {"Paste", "Paste Frame", "Paste Frame", PasteCommand},
    {"Shift Keys", "Low Frame", "Shift Frames by", ShiftCommand},
    {"Scale Keys", "Low Frame", "Scale Frames by", ScaleCommand},
    {"Reduction", "Step 1/", "Last Frame", ReductionCommand},
    {"Options", "Frames Range", "Zoom Factor", OptionsCommand},
};

// An item with marked keys at 0, 10 and 20, copied, so that Paste opens its dialog.
void markedItem(EditingHost& host) {
  // All three keys are marked, so any change to frames or marks shows. Copying doesn't redraw, and
  // the tests can therefore expect a redraw count of 0 afterwards.
  host.addItems({edittest::keysAt({0, 10, 20}, true)});
  runCommand(host.state, CopyCommand);
}

TEST(Dialogs, NoPanelShowsNothingAndChangesNothing) {
  for (const FailureCase& c : kFailureCases) {
    EditingHost host;
    markedItem(host);
    const EditorState before = host.state;
    host::faultPlan().panelTitles.insert(c.title);
    runCommand(host.state, c.command);
    // When the panel itself is refused, the command ends silently: the transcript must not even
    // hold a message. A refused field, by contrast, is reported.
    EXPECT_EQ(host.transcript(), std::vector<std::string>{}) << c.title;
    EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10, 20})) << c.title;
    EXPECT_EQ(host.markedFrames(0), (std::vector<int32_t>{0, 10, 20})) << c.title;
    EXPECT_EQ(host.state.panel.viewSpan, before.panel.viewSpan) << c.title;
    EXPECT_EQ(host.redraws, 0) << c.title;
  }
}

TEST(Dialogs, ARefusedFieldIsReportedAndChangesNothing) {
  for (const FailureCase& c : kFailureCases) {
    for (const char* label : {c.firstLabel, c.lastLabel}) {
      EditingHost host;
      markedItem(host);
      host::faultPlan().controlLabels.insert(label);
      runCommand(host.state, c.command);
      // The message is the only line, so the half-built dialog was never shown to the user.
      EXPECT_EQ(host.transcript(),
                std::vector<std::string>{"message \"Couldn't open the panel !!\""})
          << c.title << " " << label;
      EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10, 20})) << c.title;
      EXPECT_EQ(host.redraws, 0) << c.title;
      // The focus must not be left on a field of the abandoned panel, which matters most when the
      // last field is the one refused and the first had already been made.
      EXPECT_EQ(host.state.panel.dialogFocus, nullptr);
    }
  }
}

TEST(Dialogs, CancelChangesNothingAndDoesNotRedraw) {
  for (const FailureCase& c : kFailureCases) {
    // The first field is changed before the cancel, so an edit that was applied in spite of it
    // would show. In Options, for example, Frames Range goes from its preset to 1, and viewSpan
    // must still hold its old value.
    EditingHost host(std::string("expect panel \"") + c.title + "\"\nset \"" + c.firstLabel +
                     "\" 1\ncancel\n");
    markedItem(host);
    const EditorState before = host.state;
    runCommand(host.state, c.command);
    EXPECT_FALSE(host.scriptFailed()) << c.title;
    EXPECT_EQ(host.frames(0), (std::vector<int32_t>{0, 10, 20})) << c.title;
    EXPECT_EQ(host.markedFrames(0), (std::vector<int32_t>{0, 10, 20})) << c.title;
    EXPECT_EQ(host.state.panel.viewSpan, before.panel.viewSpan) << c.title;
    EXPECT_EQ(host.state.panel.zoomStep, before.panel.zoomStep) << c.title;
    EXPECT_EQ(host.redraws, 0) << c.title;
  }
}

}  // namespace
