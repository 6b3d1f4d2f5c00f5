// The view window over the frames: its derived values, the "Options" dialog and Auto Scale.
#pragma once

#include "state/editor_state.h"

inline constexpr int32_t kSmallestSpan = 30;  // frames across the track area, at least

void updateView(EditorState& state);
void editOptions(EditorState& state);
void autoScale(EditorState& state);
