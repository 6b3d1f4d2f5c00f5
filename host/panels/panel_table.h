// The "LWPanelServices" global of the headless front end.
#pragma once

#include "hostapi/panel_services.h"

namespace host {

PanelServices* panelServicesTable();

}  // namespace host
