/*
 * Refuses each non-empty command with an error naming its first word; an empty one gets a default
 * result.
 */
#include "panels/panel_commands.h"

namespace host {

PanelCommandResult runPanelCommand(HostPanel*, const ScriptCommand& command) {
  PanelCommandResult result;
  if (command.empty()) return result;
  result.error = "unknown command " + command[0].text;
  return result;
}

}  // namespace host
