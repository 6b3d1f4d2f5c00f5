// keyloom-host: the stand-in host that loads a Keyloom module and runs one of its servers.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/host_run.h"

namespace {

constexpr const char* kHostVersion = "1.3";

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const host::ParsedCommandLine parsed = host::parseCommandLine(arguments);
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
  return host::runHost(parsed.options, argc > 0 ? argv[0] : nullptr);
}
