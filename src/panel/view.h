// The view window over the frames: its derived values, the "Options" dialog and Auto Scale.
#pragma once

#include "state/editor_state.h"

void updateView(EditorState& state);
void editOptions(EditorState& state);
void autoScale(EditorState& state);
