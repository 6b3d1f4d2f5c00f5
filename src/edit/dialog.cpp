/*
 * Builds each dialog from one row of a constant table, runs it modally and returns what was
 * entered. The constructor creates the panel, adds the fields, places them by the panel's natural
 * width, presets them, and only then widens the panel and hooks up the draw callback. askDialog
 * wraps that in one local object, so the values are read before the destructor takes the panel
 * away. The control to focus reaches the callback through the state's dialogFocus, which destroy()
 * clears.
 */
#include "edit/dialog.h"

#include <algorithm>

#include "hostapi/value_cells.h"
#include "state/host_boundary.h"
#include "state/report.h"

namespace {

enum class FieldType : uint8_t { Number, Float, Bool };

// Where the fields stand, from a quarter of the panel's natural width: all at that indent;
// with their inputs aligned behind the longest label; or moved right from where the host put
// them.
enum class Placement : uint8_t { FixedIndent, AlignedInputs, Shifted };

// The panel's width as a multiple of its natural width: 1.5 or 2.
enum class Widening : uint8_t { OneAndAHalf, Double };

struct DialogField {
  FieldType type;
  const char* label;
  // The value the field is preset with: a field of the state, or a constant; neither leaves
  // the host's default.
  int32_t EditorState::*presetFrom = nullptr;
  int32_t presetValue = 0;
  // Kept apart from the value so that a preset of 0 differs from no preset.
  bool preset = false;
};

struct DialogEntry {
  const char* title;
  std::array<DialogField, kMaxDialogFields> fields;
  Placement placement;
  Widening widening;
};

constexpr DialogField number(const char* label) { return {FieldType::Number, label}; }
// Holds which member to read, not its value, so the dialog shows what the state has when the panel
// is made.
constexpr DialogField number(const char* label, int32_t EditorState::*from) {
  return {FieldType::Number, label, from, 0, true};
}
constexpr DialogField number(const char* label, int32_t value) {
  return {FieldType::Number, label, nullptr, value, true};
}
constexpr DialogField floating(const char* label) { return {FieldType::Float, label}; }
constexpr DialogField toggle(const char* label) { return {FieldType::Bool, label}; }

// Indexed by DialogId, so the rows must stand in the enum's order.
constexpr std::array<DialogEntry, DialogCount> kDialogs{{
    {"Select KeyFrame",
     {number("Minimum Frame"), number("Maximum Frame"), toggle("Add Frame")},
     Placement::FixedIndent,
     Widening::OneAndAHalf},
    {"Paste", {number("Paste Frame")}, Placement::Shifted, Widening::OneAndAHalf},
    {"Shift Keys",
     {number("Low Frame"), number("High Frame"), number("Shift Frames by")},
     Placement::AlignedInputs,
     Widening::Double},
    {"Scale Keys",
     {number("Low Frame"), number("High Frame"), floating("Scale Frames by")},
     Placement::AlignedInputs,
     Widening::Double},
    {"Reduction", {number("Step 1/", 2), toggle("Last Frame")}, Placement::Shifted,
     Widening::Double},
    {"Options",
     {number("Frames Range", &EditorState::viewSpan),
      number("First Frame", &EditorState::firstFrame),
      number("Last Frame", &EditorState::lastFrame),
      number("Zoom Factor", &EditorState::zoomStep)},
     Placement::AlignedInputs,
     Widening::OneAndAHalf},
}};

struct FieldKind {
  const char* typeName;
  int32_t descriptorKind;
};

FieldKind kindOf(FieldType type) {
  switch (type) {
    case FieldType::Float:
      return {"FloatControl", DescriptorFloat};
    case FieldType::Bool:
      return {"BoolControl", DescriptorBool};
    case FieldType::Number:
      break;
  }
  return {"NumControl", DescriptorInteger};
}

// Places a row leaves out have a null label and are not counted. addFields takes the first places
// up to this count, so a row must have no gap before its last field.
int countFields(const DialogEntry& entry) {
  return static_cast<int>(std::count_if(entry.fields.begin(), entry.fields.end(),
                                        [](const DialogField& f) { return f.label != nullptr; }));
}

int32_t naturalWidth(PanelServices& services, HostPanel* panel) {
  int32_t width = 0;
  services.getPanelTag(panel, PanelWidth, &width);
  return width;
}

}  // namespace

DialogPanel::DialogPanel(EditorState& state, DialogId dialog) : state_(state), dialog_(dialog) {
  PanelServices& services = *state.panels;
  panel_ = services.createPanel(kDialogs[dialog].title, &services);
  // Without a panel fieldCount_ stays 0 and refused_ false, which askDialog turns into Closed with
  // no error reported.
  if (panel_ == nullptr) return;
  if (!addFields()) {
    destroy();
    refused_ = true;
    reportError(state, kMsgPanelFailed);
    return;
  }
  // Read before the widening below, since both the indent and the new width derive from it: 400
  // gives an indent of 100 and a final width of 600 or 800.
  const int32_t width = naturalWidth(services, panel_);
  placeFields(width / 4);
  presetFields();
  int32_t widened = kDialogs[dialog].widening == Widening::Double
                        ? static_cast<int32_t>(int64_t{width} * 2)
                        : static_cast<int32_t>(int64_t{width} * 3 / 2);
  services.setPanelTag(panel_, PanelWidth, &widened);
  state.dialogFocus = fields_[0];
  setPanelCallback(services, panel_, PanelDrawCallback, guardedCallback<focusDialogField>);
  // focusDialogField casts this pointer back to an EditorState, so it must be in place before the
  // panel is first drawn.
  services.setPanelTag(panel_, PanelUserData, &state);
}

DialogPanel::~DialogPanel() { destroy(); }

bool DialogPanel::addFields() {
  const DialogEntry& entry = kDialogs[dialog_];
  const int count = countFields(entry);
  for (int i = 0; i < count; ++i) {
    const FieldKind kind = kindOf(entry.fields[i].type);
    const ControlDescriptor descriptor{kind.descriptorKind, {0, 0, 0}};
    fields_[i] = state_.panels->addControl(panel_, kind.typeName, &descriptor, entry.fields[i].label);
    if (fields_[i] == nullptr) return false;
  }
  // Set only once every control exists, so made() stays false for a panel with just some of its
  // fields.
  fieldCount_ = count;
  return true;
}

void DialogPanel::placeFields(int32_t indent) {
  const auto labelWidth = [&](int i) { return getControlInteger(fields_[i], ControlLabelWidth); };
  int32_t widestLabel = 0;
  for (int i = 0; i < fieldCount_; ++i) widestLabel = std::max(widestLabel, labelWidth(i));
  for (int i = 0; i < fieldCount_; ++i) {
    int32_t x = indent;
    switch (kDialogs[dialog_].placement) {
      case Placement::FixedIndent:
        break;
      case Placement::AlignedInputs:
        // Shorter labels start further right so that all labels end together: with widths 60 and
        // 90 and an indent of 100, x is 130 and 100, and both end at 190.
        x = widestLabel - labelWidth(i) + indent;
        break;
      case Placement::Shifted:
        x = getControlInteger(fields_[i], ControlX) + indent;
        break;
    }
    setControlInteger(fields_[i], ControlX, x);
  }
}

void DialogPanel::presetFields() {
  const DialogEntry& entry = kDialogs[dialog_];
  for (int i = 0; i < fieldCount_; ++i) {
    const DialogField& field = entry.fields[i];
    if (!field.preset) continue;
    const int32_t value = field.presetFrom != nullptr ? state_.*field.presetFrom : field.presetValue;
    setControlInteger(fields_[i], ControlValue, value);
  }
}

bool DialogPanel::open() { return state_.panels->openPanel(panel_, KL_OPEN_DIALOG) != 0; }

DialogValues DialogPanel::read() const {
  DialogValues values;
  const DialogEntry& entry = kDialogs[dialog_];
  for (int i = 0; i < fieldCount_; ++i) {
    // A field keeps its index in whichever array fits its type: Scale Keys fills integer[0],
    // integer[1] and number[2], and the other places stay 0.
    if (entry.fields[i].type == FieldType::Float) {
      values.number[i] = getControlFloat(fields_[i], ControlValue);
    } else {
      values.integer[i] = getControlInteger(fields_[i], ControlValue);
    }
  }
  return values;
}

void DialogPanel::destroy() {
  // A second call does nothing, as when the destructor runs after a refused field.
  if (panel_ == nullptr) return;
  state_.panels->destroyPanel(panel_);
  panel_ = nullptr;
  fields_ = {};
  fieldCount_ = 0;
  // The handle would point into the panel just destroyed.
  state_.dialogFocus = nullptr;
}

DialogAnswer askDialog(EditorState& state, DialogId dialog, DialogValues& values) {
  DialogPanel panel(state, dialog);
  // Asked first, because made() is false here too and would give Closed.
  if (panel.refused()) return DialogAnswer::Refused;
  if (!panel.made() || !panel.open()) return DialogAnswer::Closed;
  values = panel.read();
  return DialogAnswer::Ok;
}

void focusDialogField(HostPanel* /*panel*/, void* userData) {
  const EditorState& state = *static_cast<const EditorState*>(userData);
  if (state.dialogFocus != nullptr) setControlInteger(state.dialogFocus, ControlFocus, 0);
}
