// One run of keyloom-host: from the parsed command line to the exit status.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cli/command_line.h"
#include "panels/panel_driver.h"

namespace host {

namespace exit_status {
constexpr int kScriptFailed = 3;
constexpr int kModuleUnusable = 4;
constexpr int kUsage = 64;
}  // namespace exit_status

// Prints `what` as the host's one line on standard error: "keyloom-host: WHAT".
void reportHostFailure(const std::string& what);

// Starts the windowed front end: its driver, or null with what is missing in `error`.
using WindowStarter = std::function<std::unique_ptr<PanelDriver>(std::string& error)>;

// Runs the server as `options` say, headless with a script or else in windows, and returns
// the exit status. `argv0` helps find the default module when the platform cannot name the
// executable. Without `startWindows` (a build without the windowed front end) a run without
// a script is a usage error.
int runHost(const HostOptions& options, const char* argv0,
            const WindowStarter& startWindows = nullptr);

}  // namespace host
