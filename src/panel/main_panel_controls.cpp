/*
 * Creates the main panel's controls from a table and connects them to the editor state. The steps
 * run in order: addMainControls has the host create each control, wireMainControls attaches the
 * user data and callbacks, and keepMainControls stores the pointers that later operations use. An
 * array indexed by MainControl carries the pointers from step to step. drawOneItemButtons reads
 * the stored pointers, so it can be called only after keepMainControls.
 */
#include "panel/main_panel_controls.h"

#include <initializer_list>

#include "hostapi/value_cells.h"
#include "panel/commands.h"
#include "panel/dope_sheet.h"
#include "panel/sliders.h"
#include "state/canvas_geometry.h"
#include "state/host_boundary.h"
#include "state/table_order.h"

namespace {

// The buttons' event callbacks come from the command table, found by their labels.
struct ControlEntry {
  MainControl id;
  const char* typeName;
  // For a button without its own callback this text is also the key into the command table, so the
  // two must change together.
  const char* label;
  ControlCallback onEvent;  // null: a button's command, or no event callback
};

constexpr std::array<ControlEntry, MainControlCount> kControlEntries{{
    {CanvasArea, "CanvasControl", "", nullptr},
    {RowSlider, "VSlideControl", "", guardedCallback<onRowSlider>},
    {FrameSlider, "HSlideControl", "", guardedCallback<onFrameSlider>},
    {NameSlider, "HSlideControl", "", guardedCallback<onNameSlider>},
    {OneButton, "BoolButtonControl", "One", nullptr},
    {MultiButton, "BoolButtonControl", "Multi", nullptr},
    {SelectButton, "ButtonControl", "Select", nullptr},
    {SelectAllButton, "ButtonControl", "Select All", nullptr},
    {ShiftButton, "ButtonControl", "Shift", nullptr},
    {ScaleButton, "ButtonControl", "Scale", nullptr},
    {MotionPanelButton, "ButtonControl", "Motion Panel", nullptr},
    {CutButton, "ButtonControl", "Cut", nullptr},
    {CopyButton, "ButtonControl", "Copy", nullptr},
    {PasteButton, "ButtonControl", "Paste", nullptr},
    {DeleteButton, "ButtonControl", "Delete", nullptr},
    {OptionsButton, "ButtonControl", "Options", nullptr},
    {AutoScaleButton, "ButtonControl", "Auto Scale", nullptr},
    {ReductionButton, "ButtonControl", "Reduction", nullptr},
    {SaveFileField, "FileControl", "Save Scene File", nullptr},
}};
// The table is indexed directly by control id, so a row out of place would give a control another
// one's type, label and callback; the build stops instead.
static_assert(rowsStandAtTheirIds(kControlEntries));

// Each slider runs along the part of the canvas that it scrolls.
constexpr int32_t kRowSliderLength = kRowsHeight;
constexpr int32_t kFrameSliderLength = kTrackWidth;
constexpr int32_t kNameSliderLength = kNameWidth;
constexpr int32_t kNameScrollMaximum = 64;
// Two mode buttons side by side are as wide as one command button: 2 * 51 = 102.
constexpr int32_t kModeButtonWidth = 51;
constexpr int32_t kCommandButtonWidth = 102;
constexpr int32_t kSaveFileWidth = 64;

// The descriptor of a control, from the state where it depends on it (the slider ranges).
ControlDescriptor describeMainControl(const EditorState& state, int32_t control) {
  switch (control) {
    case CanvasArea:
      return {DescriptorSized, {kCanvasWidth, kCanvasHeight, 0}};
    case RowSlider:
      return {DescriptorSlider, {kRowSliderLength, 0, rowSliderMaximum(state.scene.trackCount)}};
    case FrameSlider:
      return {DescriptorSlider,
              {kFrameSliderLength, state.panel.viewStart,
               frameSliderMaximum(state.scene.lastFrame, state.panel.viewSpan)}};
    case NameSlider:
      return {DescriptorSlider, {kNameSliderLength, 0, kNameScrollMaximum}};
    case OneButton:
    case MultiButton:
      return {DescriptorSized, {kModeButtonWidth, 0, 0}};
    case SaveFileField:
      return {DescriptorText, {kSaveFileWidth, 0, 0}};
    // The command buttons, SelectButton to ReductionButton; a new id without its own case lands
    // here too.
    default:
      return {DescriptorSized, {kCommandButtonWidth, 0, 0}};
  }
}

}  // namespace

bool addMainControls(EditorState& state, HostPanel* panel, MainPanelControls& controls) {
  for (int32_t control = 0; control < MainControlCount; ++control) {
    // The descriptor built next takes viewStart as the slider's minimum, so a value left from an
    // earlier opening would shut out the frames before it.
    if (control == FrameSlider) state.panel.viewStart = 0;
    const ControlDescriptor descriptor = describeMainControl(state, control);
    const ControlEntry& entry = kControlEntries[control];
    controls[control] = state.panels->addControl(panel, entry.typeName, &descriptor, entry.label);
    // The controls added so far stay on the panel; openMainPanel destroys it on failure.
    if (!controls[control]) return false;
  }
  return true;
}

void drawOneItemButtons(const EditorState& state, int32_t mode) {
  for (HostControl* button :
       {state.panel.cutButton, state.panel.copyButton, state.panel.motionButton}) {
    button->drawControl(button, mode);
  }
}

void wireMainControls(EditorState& state, const MainPanelControls& controls) {
  for (int32_t control = 0; control < MainControlCount; ++control) {
    if (control == SaveFileField) continue;  // read once, after the panel closes
    setControlPointer(controls[control], ControlUserData, &state);
    const ControlEntry& entry = kControlEntries[control];
    ControlCallback onEvent = entry.onEvent;
    // The canvas and sliders keep what the table gives them. A button such as "Cut" has a null
    // callback and a label, so its command is looked up; the canvas has neither and gets no event
    // callback.
    if (onEvent == nullptr && *entry.label != '\0') onEvent = commandButtonCallback(entry.label);
    if (onEvent != nullptr) setControlCallback(controls[control], ControlEventCallback, onEvent);
  }
  setControlCallback(controls[CanvasArea], ControlDrawCallback, guardedCallback<drawDopeSheet>);
}

void keepMainControls(EditorState& state, HostPanel* panel, const MainPanelControls& controls) {
  state.panel.mainPanel = panel;
  state.panel.canvas = controls[CanvasArea];
  state.panel.rowSlider = controls[RowSlider];
  state.panel.frameSlider = controls[FrameSlider];
  state.panel.oneButton = controls[OneButton];
  state.panel.multiButton = controls[MultiButton];
  state.panel.motionButton = controls[MotionPanelButton];
  state.panel.cutButton = controls[CutButton];
  state.panel.copyButton = controls[CopyButton];
  state.panel.saveFileControl = controls[SaveFileField];
  // Read after placeMainControls has moved the canvas; an origin taken earlier would not match
  // where it finally stands, and mouse positions would be measured from the wrong point.
  state.panel.canvasX = getControlInteger(state.panel.canvas, ControlHotX);
  state.panel.canvasY = getControlInteger(state.panel.canvas, ControlHotY);
}
