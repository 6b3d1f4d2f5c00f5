// A message of the module as a modal box over the windows.
#pragma once

#include <optional>
#include <string>

namespace host {

// Shows both lines (the module's 8-bit text) and returns once the box is closed with its
// button, Enter or Escape.
void showMessageBox(const std::string& first, const std::optional<std::string>& second);

}  // namespace host
