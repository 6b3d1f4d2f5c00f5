// The view window over the frames: its derived values, the "Options" dialog and Auto Scale.
#pragma once

#include "state/editor_state.h"

inline constexpr int32_t kSmallestSpan = 30;  // frames across the track area, at least

// What the "Options" dialog sets; a zoom step below 1 is taken as 10.
struct ViewOptions {
  int32_t viewSpan;
  int32_t firstFrame;
  int32_t lastFrame;
  int32_t zoomStep;
};

void updateView(EditorState& state);
void applyOptions(EditorState& state, const ViewOptions& options);
// Always changes the view: true, as the keys' own operations say (panel/key_input.h).
bool autoScale(EditorState& state);
