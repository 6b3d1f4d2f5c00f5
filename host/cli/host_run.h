// One run of keyloom-host: from the parsed command line to the exit status.
#pragma once

#include "cli/command_line.h"

namespace host {

namespace exit_status {
constexpr int kScriptFailed = 3;
constexpr int kModuleUnusable = 4;
constexpr int kUsage = 64;
}  // namespace exit_status

// Prints `what` as the host's one line on standard error: "keyloom-host: WHAT".
void reportHostFailure(const std::string& what);

// Runs the server headless as `options` say and returns the exit status. `argv0` helps find
// the default module when the platform cannot name the executable.
int runHost(const HostOptions& options, const char* argv0);

}  // namespace host
