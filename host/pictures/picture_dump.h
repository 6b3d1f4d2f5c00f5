// The `dump` and `controls` files: a picture one drawing call a line, the panel one control a line.
#pragma once

#include <string>

#include "panels/panel_records.h"

namespace host {

std::string dumpLine(const DrawCall& call);
// The last complete picture of the panel's first canvas, or of the panel's own draw callback
// when it has no canvas; "" when none was recorded.
std::string dumpText(const HostPanel& panel);
// `#N TYPE "LABEL" x=X y=Y value=V max=M ghosted=0/1`, one line per control.
std::string controlsText(const HostPanel& panel);

}  // namespace host
