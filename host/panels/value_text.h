// Values as text: how a typed word is read as a number, and how a control's value is written
// in listings and messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "panels/panel_records.h"

namespace host {

// Decimal with an optional sign, the whole word, within 32 bits.
std::optional<int32_t> integerWord(std::string_view word);
// A C floating-point number (decimal or 0x hex, inf, nan) that uses the whole word, read the
// same in every locale. A number beyond the range of a double is refused.
std::optional<double> floatWord(std::string_view word);

// A float as printf's %g writes it in the C locale.
std::string floatText(double value);
// The control's value as `controls` lists it: quoted text, %g, or the integer.
std::string listedValue(const ControlRecord& control);

}  // namespace host
