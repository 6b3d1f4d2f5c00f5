// The main panel's three sliders: their ranges and their event callbacks.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Highest `firstRow`: the rows that do not fit on the canvas.
int32_t rowSliderMaximum(int32_t rowCount);
// Highest `viewStart`: the frames past one view, rounded up to the next multiple of ten.
int32_t frameSliderMaximum(int32_t lastFrame, int32_t viewSpan);

// Event callbacks (user data: the EditorState). Each takes the slider's value as the host
// gives it into its own field and redraws the canvas.
void onRowSlider(HostControl* control, void* state);
void onFrameSlider(HostControl* control, void* state);
void onNameSlider(HostControl* control, void* state);
