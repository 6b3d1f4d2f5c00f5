// Where the running keyloom-host lives, for the module that it loads by default.
#pragma once

#include <string>

namespace host {

// The path of `fileName` in the folder of the running executable. `argv0` is used only when
// the platform cannot tell.
std::string besideExecutable(const std::string& fileName, const char* argv0);

// The module that a run without --plugin loads: keyloom.p beside the executable, as in the
// build tree; where there is none, an installed host's module (KEYLOOM_INSTALLED_MODULE,
// relative to the executable's folder) if that file is there.
std::string defaultModulePath(const char* argv0);

}  // namespace host
