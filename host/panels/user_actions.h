// What a user does on an open panel: the one way in for every driver, the script and the
// windows alike. Each action acts as the user's gesture would and then calls the module back.
#pragma once

#include <cstdint>
#include <string>

#include "panels/panel_records.h"

namespace host {

enum class ActionResult {
  Done,
  Ghosted,      // a ghosted control takes no input
  TakesNoValue  // the control holds no value of that form
};

// Whether the control takes a user's input now.
bool takesInput(const ControlRecord& control);

// A click: a "BoolButtonControl" toggles its value first; then the control's event callback.
ActionResult pressControl(ControlRecord& control);

// A value entered as a user would, then the control's event callback. Text goes to a
// "FileControl", a float to a "FloatControl"; an integer to the integer controls, where a
// "BoolControl" or "BoolButtonControl" stores 1 for anything nonzero and a slider clamps it
// to its current range.
ActionResult enterText(ControlRecord& control, std::string text);
ActionResult enterInteger(ControlRecord& control, long long value);
ActionResult enterFloat(ControlRecord& control, double value);

// The panel's key callback, if it has one, with the key's code.
void pressKey(HostPanel& panel, int32_t code);

struct MouseQualifiers {
  bool shift = false;
  bool ctrl = false;
};

// The panel's mouse-button callback, if it has one, in panel coordinates: flags 0x80 for a
// press, 0x02 with Shift, 0x01 with Ctrl.
void mouseButton(HostPanel& panel, bool press, MouseQualifiers qualifiers, int32_t x, int32_t y);
// The panel's mouse-move callback, if it has one, with flags 0.
void mouseMove(HostPanel& panel, int32_t x, int32_t y);

// Closes the open panel with OK or Cancel once the action under way has returned.
void closePanel(HostPanel& panel, bool ok);

}  // namespace host
