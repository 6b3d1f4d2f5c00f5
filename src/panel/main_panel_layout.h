// Where the main panel's controls stand, from the sizes that the host reports for them.
#pragma once

#include "panel/main_panel_controls.h"

// Sets every control's position and the panel's height; the width is left to the host.
void placeMainControls(PanelServices& services, HostPanel* panel,
                       const MainPanelControls& controls);
