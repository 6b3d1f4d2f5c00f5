#include "panel/main_panel_controls.h"

#include "panel/sliders.h"
#include "state/canvas_geometry.h"

namespace {

struct ControlEntry {
  const char* typeName;
  const char* label;
};

constexpr std::array<ControlEntry, MainControlCount> kControlEntries{{
    {"CanvasControl", ""},
    {"VSlideControl", ""},
    {"HSlideControl", ""},
    {"HSlideControl", ""},
    {"BoolButtonControl", "One"},
    {"BoolButtonControl", "Multi"},
    {"ButtonControl", "Select"},
    {"ButtonControl", "Select All"},
    {"ButtonControl", "Shift"},
    {"ButtonControl", "Scale"},
    {"ButtonControl", "Motion Panel"},
    {"ButtonControl", "Cut"},
    {"ButtonControl", "Copy"},
    {"ButtonControl", "Paste"},
    {"ButtonControl", "Delete"},
    {"ButtonControl", "Options"},
    {"ButtonControl", "Auto Scale"},
    {"ButtonControl", "Reduction"},
    {"FileControl", "Save Scene File"},
}};

// Each slider runs along the part of the canvas that it scrolls.
constexpr int32_t kRowSliderLength = kRowsHeight;
constexpr int32_t kFrameSliderLength = kTrackWidth;
constexpr int32_t kNameSliderLength = kNameWidth;
constexpr int32_t kNameScrollMaximum = 64;
constexpr int32_t kModeButtonWidth = 51;
constexpr int32_t kCommandButtonWidth = 102;
constexpr int32_t kSaveFileWidth = 64;

// The descriptor of a control, from the state where it depends on it (the slider ranges).
ControlDescriptor describeMainControl(const EditorState& state, int32_t control) {
  switch (control) {
    case CanvasArea:
      return {DescriptorSized, {kCanvasWidth, kCanvasHeight, 0}};
    case RowSlider:
      return {DescriptorSlider, {kRowSliderLength, 0, rowSliderMaximum(state.itemCount)}};
    case FrameSlider:
      return {DescriptorSlider,
              {kFrameSliderLength, state.viewStart,
               frameSliderMaximum(state.lastFrame, state.viewSpan)}};
    case NameSlider:
      return {DescriptorSlider, {kNameSliderLength, 0, kNameScrollMaximum}};
    case OneButton:
    case MultiButton:
      return {DescriptorSized, {kModeButtonWidth, 0, 0}};
    case SaveFileField:
      return {DescriptorText, {kSaveFileWidth, 0, 0}};
    default:
      return {DescriptorSized, {kCommandButtonWidth, 0, 0}};
  }
}

}  // namespace

bool addMainControls(EditorState& state, HostPanel* panel, MainPanelControls& controls) {
  for (int32_t control = 0; control < MainControlCount; ++control) {
    if (control == FrameSlider) state.viewStart = 0;
    const ControlDescriptor descriptor = describeMainControl(state, control);
    const ControlEntry& entry = kControlEntries[control];
    controls[control] = state.panels->addControl(panel, entry.typeName, &descriptor, entry.label);
    if (!controls[control]) return false;
  }
  return true;
}
