// The script commands that act on the open panel.
#pragma once

#include <string>

#include "hostapi/panel_services.h"
#include "script/script_words.h"

namespace host {

struct PanelCommandResult {
  std::string error;  // what failed, as the transcript says it after "script line N: "; empty on success
};

// Carries out one command (expect panel, set, press, key, mouse, ok, cancel, dump, controls,
// snapshot, expect value, expect ghosted, expect enabled) on `panel`, the user's gestures
// through the panels' user actions; `ok` and `cancel` ask the panel to close. A command word
// it does not know is an error too.
PanelCommandResult runPanelCommand(HostPanel* panel, const ScriptCommand& command);

}  // namespace host
