// What other parts of the host may ask about a panel.
#pragma once

#include <string>

#include "hostapi/panel_services.h"

namespace host {

// The title the panel was created with ("" for a null panel).
std::string panelTitle(HostPanel* panel);

}  // namespace host
