/*
 * Computes the upper limits of two sliders and copies slider values into the panel state, then
 * redraws the canvas so the new position shows.
 */
#include "panel/sliders.h"

#include "hostapi/value_cells.h"
#include "state/canvas_geometry.h"
#include "state/frame_arithmetic.h"

int32_t rowSliderMaximum(int32_t rowCount) {
  return rowCount > kVisibleRows ? rowCount - kVisibleRows : 0;
}

int32_t frameSliderMaximum(int32_t lastFrame, int32_t viewSpan) {
  if (lastFrame < viewSpan) return 0;
  // Widening to 64 bits keeps the subtraction from overflowing if the span is negative. For
  // example, last frame 95 with span 30 leaves 65, giving 70.
  return roundedUpToTens(int64_t{lastFrame} - viewSpan);
}

namespace {

// The member pointer selects which field receives the value, which is stored without clamping.
void takeSliderValue(HostControl* control, void* userData, int32_t MainPanelState::*field) {
  EditorState& state = *static_cast<EditorState*>(userData);
  state.panel.*field = getControlInteger(control, ControlValue);
  redrawControl(state.panel.canvas);
}

}  // namespace

void onRowSlider(HostControl* control, void* state) {
  takeSliderValue(control, state, &MainPanelState::firstRow);
}

void onFrameSlider(HostControl* control, void* state) {
  takeSliderValue(control, state, &MainPanelState::viewStart);
}

void onNameSlider(HostControl* control, void* state) {
  takeSliderValue(control, state, &MainPanelState::nameScroll);
}
