// The script side of a modal panel: openPanel hands the open panel to the script, which runs
// commands against it until one of them closes it.
#pragma once

#include "hostapi/panel_services.h"

namespace host {

// Runs the next script commands against `panel` until `ok` or `cancel`. Returns true for ok.
// Returns false for cancel, and also when a command failed or the script ran out inside the
// panel: the failure is then already reported, and every later call returns false at once, so
// that the open panels close innermost first.
bool runPanelScript(HostPanel* panel);

}  // namespace host
