// Where the running keyloom-host lives, for the module that sits beside it.
#pragma once

#include <string>

namespace host {

// The path of `fileName` in the folder of the running executable. `argv0` is used only when
// the platform cannot tell.
std::string besideExecutable(const std::string& fileName, const char* argv0);

}  // namespace host
