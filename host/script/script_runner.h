// The script that drives every panel of a headless run: its lines are read one at a time as
// the panels ask for commands.
#pragma once

#include <string>

namespace host {

// Makes `text` the command source of every later panel. With `echoFailures` a failure line
// also goes to standard error, prefixed "keyloom-host: ".
void startScript(std::string text, bool echoFailures);
void stopScript();

// A command failed, a line could not be read, or the script ended inside a panel.
bool scriptFailed();

// Called once the server has returned: the first command still unread is reported as
// having no panel to act on.
void reportCommandsLeft();

}  // namespace host
