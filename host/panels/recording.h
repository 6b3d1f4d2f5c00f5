// Drawing recordings: every run of a draw callback records a new picture, and the drawing
// functions append to the picture being recorded on their panel.
#pragma once

#include <cstdint>

#include "panels/panel_records.h"

namespace host {

DrawFunctions* drawingTable();

// Whether the drawing functions record what they draw (on unless turned off). A run that never
// dumps or snapshots a picture (the session fuzzer) may turn it off: every picture stays empty.
void recordPictures(bool on);

// Runs the panel's own draw callback, if it has one, recording a new picture of the panel.
void drawPanelPicture(HostPanel& panel);
// Runs the control's draw callback, if it has one, recording a new picture of the control. A
// callback that asks to redraw its own control is not run again from inside itself.
void drawControlPicture(ControlRecord& control);
// Appends `control N MODE` to the picture being recorded on the control's panel, if any.
void recordControlDraw(const ControlRecord& control, int32_t mode);

}  // namespace host
