// How a control's value is written in listings and messages.
#pragma once

#include <string>

#include "panels/panel_records.h"

namespace host {

// A float as printf's %g writes it in the C locale.
std::string floatText(double value);
// The control's value as `controls` lists it: quoted text, %g, or the integer.
std::string listedValue(const ControlRecord& control);

}  // namespace host
