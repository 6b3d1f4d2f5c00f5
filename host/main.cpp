// keyloom-host: the stand-in host that loads a Keyloom module and runs one of its servers.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/host_run.h"

#ifdef KEYLOOM_HOST_WINDOWS
#include "window/toolkit.h"
#include "window/window_driver.h"
#endif

namespace {

constexpr const char* kHostVersion = "1.3";

#ifdef KEYLOOM_HOST_WINDOWS
// Handed to runHost as a function, not called here. A null result comes with the reason in
// `error`.
std::unique_ptr<host::PanelDriver> startWindows(std::string& error) {
  if (!host::openWindowDisplay()) {
    error = "no display: set DISPLAY or use --script";
    return nullptr;
  }
  return std::make_unique<host::WindowDriver>();
}
#endif

}  // namespace

int main(int argc, char** argv) {
  // Skips the program name; with argc 0 there is none to skip and the range is empty.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const host::ParsedCommandLine parsed = host::parseCommandLine(arguments);
  // Errors are looked at before help and version, so a command line that failed to parse ends with
  // the usage status even if it also asked for help.
  if (!parsed.error.empty()) {
    host::reportHostFailure(parsed.error);
    return host::exit_status::kUsage;
  }
  if (parsed.options.help) {
    std::fputs(host::usageText().c_str(), stdout);
    return 0;
  }
  if (parsed.options.version) {
    std::printf("keyloom-host %s\n", kHostVersion);
    return 0;
  }
#ifdef KEYLOOM_HOST_WINDOWS
  // With argc 0 there is no program path, and runHost gets null.
  return host::runHost(parsed.options, argc > 0 ? argv[0] : nullptr, startWindows);
#else
  return host::runHost(parsed.options, argc > 0 ? argv[0] : nullptr);
#endif
}
