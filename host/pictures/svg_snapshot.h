// The `snapshot` file: the panel as an SVG picture with its controls, their labels and values,
// and every recorded drawing in the host's palette.
#pragma once

#include <string>

#include "panels/panel_records.h"

namespace host {

std::string svgSnapshot(const HostPanel& panel);

}  // namespace host
