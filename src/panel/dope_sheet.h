// The dope-sheet picture on the main panel's canvas.
#pragma once

#include "state/editor_state.h"

// Draw callback of the canvas (user data: the EditorState). Paints the whole picture from the
// state and changes nothing in it but the key index it reads the keys through.
void drawDopeSheet(HostControl* control, void* state);
