// The three-slot table behind every control handle: drawControl, getControlTag, setControlTag.
#pragma once

#include "hostapi/panel_services.h"

namespace host {

HostControl controlTable();

}  // namespace host
