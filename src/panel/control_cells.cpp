/*
 * Each tag access builds a ValueCell on the stack, marks it with the kind of value it holds and
 * passes its address to the control, which reads or fills it during the call. Pointers, callbacks
 * and the panel travel as integers through one pair of helpers, while text uses its own kind of
 * cell.
 */
#include "panel/control_cells.h"

namespace {

ValueCell integerCell(intptr_t value) {
  ValueCell cell{};
  cell.integer.kind = ValueKindInteger;
  cell.integer.value = value;
  return cell;
}

intptr_t getIntegerCell(HostControl* control, int32_t tag) {
  // Starts at 0, so a tag the host leaves unwritten reads as 0.
  ValueCell cell = integerCell(0);
  control->getControlTag(control, tag, &cell);
  return cell.integer.value;
}

void setIntegerCell(HostControl* control, int32_t tag, intptr_t value) {
  ValueCell cell = integerCell(value);
  control->setControlTag(control, tag, &cell);
}

ValueCell textCell(char* buffer, int32_t capacity) {
  ValueCell cell{};
  cell.text.kind = ValueKindText;
  cell.text.buffer = buffer;
  cell.text.length = capacity;
  return cell;
}

}  // namespace

int32_t getControlInteger(HostControl* control, int32_t tag) {
  // Keeps 32 bits only; a pointer read this way would be cut where pointers are wider.
  return static_cast<int32_t>(getIntegerCell(control, tag));
}

void setControlInteger(HostControl* control, int32_t tag, int32_t value) {
  setIntegerCell(control, tag, value);
}

void setControlPointer(HostControl* control, int32_t tag, void* pointer) {
  setIntegerCell(control, tag, reinterpret_cast<intptr_t>(pointer));
}

void setControlCallback(HostControl* control, int32_t tag, ControlCallback callback) {
  setIntegerCell(control, tag, reinterpret_cast<intptr_t>(callback));
}

HostPanel* getControlPanel(HostControl* control) {
  return reinterpret_cast<HostPanel*>(getIntegerCell(control, ControlPanel));
}

void setControlText(HostControl* control, int32_t tag, char* buffer, int32_t capacity) {
  ValueCell cell = textCell(buffer, capacity);
  control->setControlTag(control, tag, &cell);
}

void getControlText(HostControl* control, int32_t tag, char* buffer, int32_t capacity) {
  ValueCell cell = textCell(buffer, capacity);
  control->getControlTag(control, tag, &cell);
  // Needs a capacity of at least 1: 16 puts the terminator at index 15.
  buffer[capacity - 1] = '\0';  // whatever the host copied, the text stays terminated
}

void redrawControl(HostControl* control) { control->drawControl(control, DrawModeRedraw); }
