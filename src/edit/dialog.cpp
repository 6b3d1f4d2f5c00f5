/*
 * Builds a modal panel from a row of a constant table, runs it and copies what was entered into a
 * DialogValues. The constructor does everything up to opening: it adds the row's controls, lays
 * them out, writes the presets and widens the panel. open() and then read() follow, and read()
 * walks the same row, so control i has to stay paired with table field i. The draw callback finds
 * the first control through state.panel.dialogFocus, which the constructor sets and destroy()
 * clears. askDialog runs the whole sequence and leaves the teardown to the destructor.
 */
#include "edit/dialog.h"

#include <algorithm>

#include "hostapi/value_cells.h"
#include "state/host_boundary.h"
#include "state/report.h"
#include "state/table_order.h"

namespace {

// Decides the host control that kindOf names and the accessors used later: Float goes through the
// float calls, Number and Bool through the integer ones.
enum class FieldType : uint8_t { Number, Float, Bool };

// Where the fields stand, from a quarter of the panel's natural width: all at that indent;
// with their inputs aligned behind the longest label; or moved right from where the host put
// them.
enum class Placement : uint8_t { FixedIndent, AlignedInputs, Shifted };

// The panel's width as a multiple of its natural width: 1.5 or 2.
enum class Widening : uint8_t { OneAndAHalf, Double };

// A field and the place of its value: `integer` for a whole number, `number` for a
// floating-point one, `toggle` for a switch, as its type says.
struct DialogField {
  FieldType type;
  // Null marks an unused slot. countFields counts the labels and addFields takes that many entries
  // from the front, so a row's fields must stand without gaps.
  const char* label;
  // The helpers below set the one pointer that matches the type, and read() follows it without a
  // null check, so type and pointer must be set together.
  int32_t DialogValues::*integer = nullptr;
  double DialogValues::*number = nullptr;
  bool DialogValues::*toggle = nullptr;
  // The value the field is preset with: a field of the state, or a constant (a whole number for
  // a whole-number field); neither leaves the host's default.
  int32_t (*presetFrom)(const EditorState&) = nullptr;
  // A double holds any int32_t exactly, so a whole-number preset survives the cast back in
  // presetFields().
  double presetValue = 0.0;
  // A flag of its own, because 0 is a valid preset and cannot stand for "no preset".
  bool preset = false;
};

struct DialogEntry {
  DialogId id;
  const char* title;
  std::array<DialogField, kMaxDialogFields> fields;
  Placement placement;
  Widening widening;
};

using IntegerPlace = int32_t DialogValues::*;

constexpr DialogField number(const char* label, IntegerPlace into) {
  return {.type = FieldType::Number, .label = label, .integer = into};
}
// A preset read from a field of one of the state's records.
template <auto Record, auto Field>
int32_t presetOf(const EditorState& state) {
  // Both member pointers are template arguments, so each use is a plain function whose address
  // fits in the constexpr table. It runs when a dialog is built and so yields the state's value at
  // that moment.
  return (state.*Record).*Field;
}

constexpr DialogField number(const char* label, IntegerPlace into,
                             int32_t (*from)(const EditorState&)) {
  return {.type = FieldType::Number, .label = label, .integer = into, .presetFrom = from,
          .preset = true};
}
constexpr DialogField number(const char* label, IntegerPlace into, int32_t value) {
  return {.type = FieldType::Number, .label = label, .integer = into,
          .presetValue = static_cast<double>(value),
          .preset = true};
}
constexpr DialogField floating(const char* label, double DialogValues::*into, double value) {
  return {.type = FieldType::Float, .label = label, .number = into, .presetValue = value,
          .preset = true};
}
constexpr DialogField toggle(const char* label, bool DialogValues::*into) {
  return {.type = FieldType::Bool, .label = label, .toggle = into};
}

using Values = DialogValues;

constexpr std::array<DialogEntry, DialogCount> kDialogs{{
    {SelectKeyFrameDialog,
     "Select KeyFrame",
     {number("Minimum Frame", &Values::minimumFrame),
      number("Maximum Frame", &Values::maximumFrame), toggle("Add Frame", &Values::addFrame)},
     Placement::FixedIndent,
     Widening::OneAndAHalf},
    {PasteDialog, "Paste", {number("Paste Frame", &Values::pasteFrame)}, Placement::Shifted,
     Widening::OneAndAHalf},
    {ShiftKeysDialog,
     "Shift Keys",
     {number("Low Frame", &Values::lowFrame), number("High Frame", &Values::highFrame),
      number("Shift Frames by", &Values::shiftBy)},
     Placement::AlignedInputs,
     Widening::Double},
    // Scaling by 1 moves nothing: OK on the dialog as it opens cannot pile the range's keys up.
    {ScaleKeysDialog,
     "Scale Keys",
     {number("Low Frame", &Values::lowFrame), number("High Frame", &Values::highFrame),
      floating("Scale Frames by", &Values::scaleBy, 1.0)},
     Placement::AlignedInputs,
     Widening::Double},
    {ReductionDialog,
     "Reduction",
     {number("Step 1/", &Values::step, 2), toggle("Last Frame", &Values::lastFrameToo)},
     Placement::Shifted,
     Widening::Double},
    {OptionsDialog,
     "Options",
     {number("Frames Range", &Values::viewSpan,
             presetOf<&EditorState::panel, &MainPanelState::viewSpan>),
      number("First Frame", &Values::firstFrame,
             presetOf<&EditorState::scene, &SceneDocument::firstFrame>),
      number("Last Frame", &Values::lastFrame,
             presetOf<&EditorState::scene, &SceneDocument::lastFrame>),
      number("Zoom Factor", &Values::zoomStep,
             presetOf<&EditorState::panel, &MainPanelState::zoomStep>)},
     Placement::AlignedInputs,
     Widening::OneAndAHalf},
}};
// The table is indexed directly by DialogId, so a row out of place would show one dialog's fields
// under another's id.
static_assert(rowsStandAtTheirIds(kDialogs));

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
    // Number leaves the switch for the return below, which also gives the function a result for a
    // value outside the enum.
    case FieldType::Number:
      break;
  }
  return {"NumControl", DescriptorInteger};
}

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

// Ends in one of three states: no panel, with made() and refused() both false; a refused field,
// with refused() true and the panel gone; or a panel ready to open. askDialog tells them apart.
DialogPanel::DialogPanel(EditorState& state, DialogId dialog) : state_(state), dialog_(dialog) {
  PanelServices& services = *state.panels;
  panel_ = services.createPanel(kDialogs[dialog].title, &services);
  if (panel_ == nullptr) return;
  if (!addFields()) {
    destroy();
    refused_ = true;
    reportError(state, kMsgPanelFailed);
    return;
  }
  // Read before the widening, since both the indent and the final width derive from it: a natural
  // width of 200 gives an indent of 50 and a final width of 300 or 400.
  const int32_t width = naturalWidth(services, panel_);
  placeFields(width / 4);
  presetFields();
  // The product is formed in 64 bits so that it cannot overflow, and multiplied before dividing so
  // that only the final half is lost: 201 becomes 301.
  int32_t widened = kDialogs[dialog].widening == Widening::Double
                        ? static_cast<int32_t>(int64_t{width} * 2)
                        : static_cast<int32_t>(int64_t{width} * 3 / 2);
  services.setPanelTag(panel_, PanelWidth, &widened);
  // Each row of the table has at least one field, so the first control exists here.
  state.panel.dialogFocus = fields_[0];
  setPanelCallback(services, panel_, PanelDrawCallback, guardedCallback<focusDialogField>);
  // focusDialogField dereferences this pointer unchecked, so it must be in place before open()
  // lets the panel be drawn.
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
  // Set only once every control exists: after a refusal part of the way through, made() stays
  // false.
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
        // Shorter labels start further right so that all of them end at the same x. With label
        // widths 80 and 50 and an indent of 40, the fields start at 40 and 70, and both labels end
        // at 120.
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
    if (field.type == FieldType::Float) {
      setControlFloat(fields_[i], ControlValue, field.presetValue);
    } else {
      // A reader function takes precedence over the constant, which is 0 and unused in such a
      // field.
      const int32_t value = field.presetFrom != nullptr ? field.presetFrom(state_)
                                                       : static_cast<int32_t>(field.presetValue);
      setControlInteger(fields_[i], ControlValue, value);
    }
  }
}

// Needs a panel, so made() must be checked first, as askDialog does.
bool DialogPanel::open() { return state_.panels->openPanel(panel_, KL_OPEN_DIALOG) != 0; }

void DialogPanel::read(DialogValues& values) const {
  const DialogEntry& entry = kDialogs[dialog_];
  for (int i = 0; i < fieldCount_; ++i) {
    const DialogField& field = entry.fields[i];
    switch (field.type) {
      case FieldType::Number:
        values.*field.integer = getControlInteger(fields_[i], ControlValue);
        break;
      case FieldType::Float:
        values.*field.number = getControlFloat(fields_[i], ControlValue);
        break;
      case FieldType::Bool:
        values.*field.toggle = getControlInteger(fields_[i], ControlValue) != 0;
        break;
    }
  }
}

void DialogPanel::destroy() {
  // Makes a second call harmless: after a refused field the constructor has already destroyed the
  // panel when the destructor runs. An object that never had a panel also leaves dialogFocus
  // alone.
  if (panel_ == nullptr) return;
  state_.panels->destroyPanel(panel_);
  panel_ = nullptr;
  fields_ = {};
  // With no fields counted, made() turns false and read() copies nothing.
  fieldCount_ = 0;
  // The handle would point into the panel just destroyed.
  state_.panel.dialogFocus = nullptr;
}

DialogAnswer askDialog(EditorState& state, DialogId dialog, DialogValues& values) {
  DialogPanel panel(state, dialog);
  if (panel.refused()) return DialogAnswer::Refused;
  if (!panel.made() || !panel.open()) return DialogAnswer::Closed;
  // The inputs must be read while the panel exists, as the destructor takes it down on return. On
  // the earlier returns `values` is untouched.
  panel.read(values);
  return DialogAnswer::Ok;
}

void focusDialogField(HostPanel* /*panel*/, void* userData) {
  const EditorState& state = *static_cast<const EditorState*>(userData);
  if (state.panel.dialogFocus != nullptr)
    setControlInteger(state.panel.dialogFocus, ControlFocus, 0);
}
