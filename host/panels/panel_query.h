// What other parts of the host may ask about a panel.
#pragma once

#include <optional>
#include <string>

#include "hostapi/panel_services.h"

namespace host {

// The title the panel was created with ("" for a null panel).
std::string panelTitle(HostPanel* panel);

// For the host's own panels (the motion panel's "Remove Motion"): the open panel closes, as ok
// or cancel, once the callback that asks has returned.
void askToClosePanel(HostPanel* panel, bool ok);
// The close asked for since the last call, if any.
std::optional<bool> takeCloseAsked(HostPanel* panel);

}  // namespace host
