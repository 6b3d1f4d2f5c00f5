// keyloom-host's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/module_api.h"

namespace host {

struct HostOptions {
  std::string pluginPath;                 // empty: keyloom.p beside the executable
  std::string serverName;                 // empty: the module's first LayoutGeneric server
  std::optional<std::string> scriptPath;  // "-" is standard input
  bool gui = false;
  std::string transcriptPath;  // empty: standard output
  std::vector<std::string> omittedGlobals;
  std::int32_t interfaceVersion = KL_HOST_INTERFACE_VERSION;
  std::vector<std::string> refusals;  // texts after --refuse, each a form the fault plan knows
  std::optional<std::string> openPath;  // --open FILE or the one file argument: the scene to open
  bool help = false;
  bool version = false;
};

struct ParsedCommandLine {
  HostOptions options;
  std::string error;  // the usage error, without the program name; empty when the line is sound
};

// `arguments` without the program name. Options take their value as the next argument or
// after `=` (--server=NAME). One argument that is no option is the scene to open, as --open.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The --help text, each line ending in a line feed.
std::string usageText();

}  // namespace host
