/*
 * Implements the three functions of the control table that the module calls: draw, get a tag and
 * set a tag. Each turns the handle into its ControlRecord, and the tag functions carry values
 * through a ValueCell whose kind the module chooses. Callback and user-data tags are tried first
 * through visitPointerSlot; the rest go through a switch. Numbers convert between integer and
 * float cells, while text and pointers need a cell of their own kind. Draws and successful changes
 * of the other tags are passed on to the panel driver, if there is one.
 */
#include "panels/control_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <utility>

#include "panels/control_metrics.h"
#include "panels/panel_driver.h"
#include "panels/recording.h"

namespace host {
namespace {

constexpr int32_t kDone = 1;
constexpr int32_t kRefused = 0;

// Towards zero, saturating within what an integer cell carries (NaN gives 0). The 64-bit limit
// stays just below 2^63, which a double would round up out of range.
intptr_t truncated(double value) {
  constexpr double kLimit = sizeof(intptr_t) >= 8 ? 9.2e18 : 2147483647.0;
  // This must come before the clamp, which lets NaN through to a cast that is undefined for it.
  // Other values are clamped and then cut: -2.7 gives -2, and 1e300 gives the limit.
  if (std::isnan(value)) return 0;
  return static_cast<intptr_t>(std::clamp(value, -kLimit, kLimit));
}

// Gives nothing for a cell that holds no number, which callers turn into a refusal; a float cell
// with 2.9 reads as 2.
std::optional<long long> integerIn(const ValueCell& cell) {
  if (cell.kind == ValueKindInteger) return static_cast<long long>(cell.integer.value);
  if (cell.kind == ValueKindFloat) return truncated(cell.number.value);
  return std::nullopt;
}

std::optional<double> floatIn(const ValueCell& cell) {
  if (cell.kind == ValueKindFloat) return cell.number.value;
  if (cell.kind == ValueKindInteger) return static_cast<double>(cell.integer.value);
  return std::nullopt;
}

// The cell's kind decides the form of the answer, so an integer value can also be read into a
// float cell. On refusal the cell is left untouched.
int32_t putInteger(ValueCell& cell, long long value) {
  if (cell.kind == ValueKindInteger) {
    cell.integer.value = static_cast<intptr_t>(value);
    return kDone;
  }
  if (cell.kind == ValueKindFloat) {
    cell.number.value = static_cast<double>(value);
    return kDone;
  }
  return kRefused;
}

int32_t putFloat(ValueCell& cell, double value) {
  if (cell.kind == ValueKindFloat) {
    cell.number.value = value;
    return kDone;
  }
  if (cell.kind == ValueKindInteger) {
    cell.integer.value = truncated(value);
    return kDone;
  }
  return kRefused;
}

// Hands `visit` the control's slot for a callback or user-data tag; false for any other tag.
template <typename Visit>
bool visitPointerSlot(ControlRecord& control, int32_t tag, Visit&& visit) {
  // The slots have different pointer types, so `visit` has to be generic; it runs only for the
  // three tags handled here.
  switch (tag) {
    case ControlDrawCallback:
      visit(control.drawCallback);
      return true;
    case ControlEventCallback:
      visit(control.eventCallback);
      return true;
    case ControlUserData:
      visit(control.userData);
      return true;
    default:
      return false;
  }
}

template <typename Pointer>
int32_t putPointer(ValueCell& cell, Pointer pointer) {
  if (cell.kind != ValueKindInteger) return kRefused;
  cell.integer.value = reinterpret_cast<intptr_t>(pointer);
  return kDone;
}

template <typename Pointer>
int32_t takePointer(const ValueCell& cell, Pointer& pointer) {
  // An integer cell holding 0 clears the slot to null.
  if (cell.kind != ValueKindInteger) return kRefused;
  pointer = reinterpret_cast<Pointer>(cell.integer.value);
  return kDone;
}

// The text goes into the module's buffer as far as its capacity allows, always terminated.
int32_t putText(ValueCell& cell, const std::string& text) {
  if (cell.kind != ValueKindText || cell.text.buffer == nullptr || cell.text.length <= 0) {
    return kRefused;
  }
  // One byte is kept for the terminator: with a length of 4, "Gain" is stored as "Gai". A
  // shortened text still counts as done.
  const std::size_t room = static_cast<std::size_t>(cell.text.length) - 1;
  const std::size_t size = text.size() < room ? text.size() : room;
  std::memcpy(cell.text.buffer, text.data(), size);
  cell.text.buffer[size] = '\0';
  return kDone;
}

// Reads no further than the buffer's stated capacity, terminated or not.
std::optional<std::string> textIn(const ValueCell& cell) {
  if (cell.kind != ValueKindText || cell.text.length <= 0) return std::nullopt;
  // A null buffer with a positive length reads as empty text, so setting it clears the value;
  // putText refuses such a cell.
  if (cell.text.buffer == nullptr) return std::string();
  const void* end = std::memchr(cell.text.buffer, '\0', static_cast<std::size_t>(cell.text.length));
  const std::size_t size =
      end != nullptr ? static_cast<std::size_t>(static_cast<const char*>(end) - cell.text.buffer)
                     : static_cast<std::size_t>(cell.text.length);
  return std::string(cell.text.buffer, size);
}

int32_t getValue(const ControlRecord& control, ValueCell& cell) {
  switch (valueFormOf(control.type)) {
    case ValueForm::Text:
      return putText(cell, control.text);
    case ValueForm::Integer:
      return putInteger(cell, control.integer);
    case ValueForm::Float:
      return putFloat(cell, control.number);
    case ValueForm::None:
      // A control without a value reads as 0, though setValue refuses to set one.
      return putInteger(cell, 0);
  }
  return kRefused;
}

template <typename Field, typename Value>
int32_t store(Field& field, std::optional<Value> value) {
  // A cell that could not be read leaves the field as it was.
  if (!value) return kRefused;
  field = std::move(*value);
  return kDone;
}

// A value that the module sets is stored as given: no clamping to a slider's range.
int32_t setValue(ControlRecord& control, const ValueCell& cell) {
  switch (valueFormOf(control.type)) {
    case ValueForm::Text:
      return store(control.text, textIn(cell));
    case ValueForm::Integer:
      return store(control.integer, integerIn(cell));
    case ValueForm::Float:
      return store(control.number, floatIn(cell));
    case ValueForm::None:
      return kRefused;
  }
  return kRefused;
}

void tellDriver(ControlRecord& control) {
  if (PanelDriver* driver = panelDriver()) driver->controlChanged(control);
}

void drawControl(HostControl* handle, int32_t mode) {
  if (handle == nullptr) return;
  ControlRecord& control = recordOf(handle);
  // Every mode is recorded and reaches the driver, but only ghost, draw and redraw change
  // `ghosted`.
  recordControlDraw(control, mode);
  if (mode == DrawModeGhost) {
    control.ghosted = true;
  } else if (mode == DrawModeDraw || mode == DrawModeRedraw) {
    // Cleared before the picture is drawn, so the record no longer says ghosted while
    // drawControlPicture runs.
    control.ghosted = false;
    drawControlPicture(control);
  }
  if (PanelDriver* driver = panelDriver()) driver->controlDrawn(control, mode);
}

int32_t getControlTag(HostControl* handle, int32_t tag, ValueCell* cell) {
  if (handle == nullptr || cell == nullptr) return kRefused;
  ControlRecord& control = recordOf(handle);
  int32_t result = kRefused;
  // The slot comes in by value, as it is only read. `result` carries putPointer's answer out,
  // because the visit itself tells only whether the tag was one of the pointer tags.
  if (visitPointerSlot(control, tag, [&](auto slot) { result = putPointer(*cell, slot); })) {
    return result;
  }
  switch (tag) {
    case ControlX:
      return putInteger(*cell, control.x);
    case ControlY:
    // The hot area starts at the control's own y; only its x is shifted, by the label.
    case ControlHotY:
      return putInteger(*cell, control.y);
    case ControlHeight:
      return putInteger(*cell, control.height);
    case ControlValue:
      return getValue(control, *cell);
    case ControlHotX:
      return putInteger(*cell, hotXOf(control));
    case ControlHotWidth:
      return putInteger(*cell, control.hotWidth);
    case ControlHotHeight:
      return putInteger(*cell, control.hotHeight);
    case ControlLabelWidth:
      return putInteger(*cell, labelWidthOf(control));
    case ControlPanel:
      return putPointer(*cell, control.panel);
    case ControlRangeMax:
      // Other controls answer 0 here, while setting the tag on them is refused.
      return putInteger(*cell, isSlider(control) ? control.rangeMax : 0);
    case ControlFocus:
      return putInteger(*cell, control.focus ? 1 : 0);
    default:
      return kRefused;
  }
}

// Only what the module may change; sizes, the label width and the panel are the host's.
int32_t changeControlTag(ControlRecord& control, int32_t tag, const ValueCell* cell) {
  switch (tag) {
    case ControlX:
    case ControlY: {
      const auto value = integerIn(*cell);
      if (!value) return kRefused;
      (tag == ControlX ? control.x : control.y) = saturated(*value);
      return kDone;
    }
    case ControlValue:
      return setValue(control, *cell);
    case ControlRangeMax: {
      const auto value = integerIn(*cell);
      // Both conditions are checked before the write, so a refused call changes nothing.
      if (!value || !isSlider(control)) return kRefused;
      control.rangeMax = saturated(*value);
      return kDone;
    }
    case ControlFocus: {
      // Setting the tag asks for the input focus; the value carries nothing (the module
      // passes 0). One control of a panel has the focus at a time.
      if (!integerIn(*cell)) return kRefused;
      // Clearing every control of the panel first, this one included, keeps at most one focused;
      // it needs the control's panel to be set.
      for (const auto& other : control.panel->controls) other->focus = false;
      control.focus = true;
      return kDone;
    }
    default:
      return kRefused;
  }
}

int32_t setControlTag(HostControl* handle, int32_t tag, ValueCell* cell) {
  if (handle == nullptr || cell == nullptr) return kRefused;
  ControlRecord& control = recordOf(handle);
  int32_t result = kRefused;
  // The slot is taken by reference so that takePointer writes into the record itself. These tags
  // return at once, without telling the driver.
  if (visitPointerSlot(control, tag, [&](auto& slot) { result = takePointer(*cell, slot); })) {
    return result;
  }
  result = changeControlTag(control, tag, cell);
  // The driver hears of a change only after the record holds it, and not of a refused one; setting
  // the same value again is still reported.
  if (result == kDone) tellDriver(control);
  return result;
}

}  // namespace

// The functions are given by position, so their order must follow the members of HostControl.
HostControl controlTable() { return HostControl{drawControl, getControlTag, setControlTag}; }

}  // namespace host
