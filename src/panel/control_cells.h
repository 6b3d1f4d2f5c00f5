// Control and panel tags passed through the host's value cells, so that callers deal in plain
// integers, pointers and text.
#pragma once

#include <cstdint>

#include "hostapi/panel_services.h"

int32_t getControlInteger(HostControl* control, int32_t tag);
void setControlInteger(HostControl* control, int32_t tag, int32_t value);
void setControlPointer(HostControl* control, int32_t tag, void* pointer);
void setControlCallback(HostControl* control, int32_t tag, ControlCallback callback);
HostPanel* getControlPanel(HostControl* control);

// Text cells carry the caller's buffer and its capacity (terminator included) both ways.
void setControlText(HostControl* control, int32_t tag, char* buffer, int32_t capacity);
void getControlText(HostControl* control, int32_t tag, char* buffer, int32_t capacity);

void redrawControl(HostControl* control);  // drawControl with mode 3
