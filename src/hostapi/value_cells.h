/* Control tags passed through the host's value cells, so that callers deal in plain integers,
 * floats, pointers and text. Shared by the module and the stand-in host's own panels. */
#ifndef KEYLOOM_HOSTAPI_VALUE_CELLS_H
#define KEYLOOM_HOSTAPI_VALUE_CELLS_H

#include "panel_services.h"

#ifdef __cplusplus

inline ValueCell integerCell(intptr_t value) {
  ValueCell cell{};
  cell.integer.kind = ValueKindInteger;
  cell.integer.value = value;
  return cell;
}

inline ValueCell floatCell(double value) {
  ValueCell cell{};
  cell.number.kind = ValueKindFloat;
  cell.number.value = value;
  return cell;
}

/* Text cells carry the caller's buffer and its capacity (terminator included) both ways. */
inline ValueCell textCell(char *buffer, int32_t capacity) {
  ValueCell cell{};
  cell.text.kind = ValueKindText;
  cell.text.buffer = buffer;
  cell.text.length = capacity;
  return cell;
}

inline intptr_t getControlCell(HostControl *control, int32_t tag) {
  ValueCell cell = integerCell(0);
  control->getControlTag(control, tag, &cell);
  return cell.integer.value;
}

inline void setControlCell(HostControl *control, int32_t tag, intptr_t value) {
  ValueCell cell = integerCell(value);
  control->setControlTag(control, tag, &cell);
}

/* Integer values are 32 bits wide at this interface. */
inline int32_t getControlInteger(HostControl *control, int32_t tag) {
  return static_cast<int32_t>(getControlCell(control, tag));
}

inline void setControlInteger(HostControl *control, int32_t tag, int32_t value) {
  setControlCell(control, tag, value);
}

inline double getControlFloat(HostControl *control, int32_t tag) {
  ValueCell cell = floatCell(0.0);
  control->getControlTag(control, tag, &cell);
  return cell.number.value;
}

inline void setControlFloat(HostControl *control, int32_t tag, double value) {
  ValueCell cell = floatCell(value);
  control->setControlTag(control, tag, &cell);
}

inline void setControlPointer(HostControl *control, int32_t tag, void *pointer) {
  setControlCell(control, tag, reinterpret_cast<intptr_t>(pointer));
}

inline void setControlCallback(HostControl *control, int32_t tag, ControlCallback callback) {
  setControlCell(control, tag, reinterpret_cast<intptr_t>(callback));
}

inline HostPanel *getControlPanel(HostControl *control) {
  return reinterpret_cast<HostPanel *>(getControlCell(control, ControlPanel));
}

inline void setControlText(HostControl *control, int32_t tag, char *buffer, int32_t capacity) {
  ValueCell cell = textCell(buffer, capacity);
  control->setControlTag(control, tag, &cell);
}

/* Whatever the host copied, the text stays terminated within the capacity. */
inline void getControlText(HostControl *control, int32_t tag, char *buffer, int32_t capacity) {
  ValueCell cell = textCell(buffer, capacity);
  control->getControlTag(control, tag, &cell);
  buffer[capacity - 1] = '\0';
}

inline void redrawControl(HostControl *control) { control->drawControl(control, DrawModeRedraw); }

/* Panel callbacks pass through setPanelTag as the value itself. */
template <typename Function>
void setPanelCallback(PanelServices &services, HostPanel *panel, int32_t tag, Function *callback) {
  services.setPanelTag(panel, tag, reinterpret_cast<void *>(callback));
}

#endif

#endif
