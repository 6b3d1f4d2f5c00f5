// The values derived from the view: the span's lower limit, the frame slider's range, the scale
// and the ruler's step.
#include "hostapi/value_cells.h"
#include "panel/sliders.h"
#include "panel/view.h"
#include "state/canvas_geometry.h"

namespace {

// The first scale below its limit gives the step. Ticks stand at least a pixel apart for
// every step: past 400 000 frames in view the steps go on growing by tens.
struct TickThreshold {
  double pixelsPerFrameBelow;
  int32_t tickStep;
};
constexpr TickThreshold kTickThresholds[] = {
    {0.000001, 10'000'000}, {0.00001, 1'000'000}, {0.0001, 100'000}, {0.001, 10'000},
    {0.1, 1000},           {0.5, 100},           {3.0, 10},
};

int32_t tickStepFor(double pixelsPerFrame) {
  for (const TickThreshold& threshold : kTickThresholds) {
    if (pixelsPerFrame < threshold.pixelsPerFrameBelow) return threshold.tickStep;
  }
  return 1;
}

}  // namespace

void updateView(EditorState& state) {
  if (state.panel.viewSpan < kSmallestSpan) state.panel.viewSpan = kSmallestSpan;
  if (state.panel.viewSpan > state.scene.lastFrame) state.panel.viewStart = 0;
  // viewStart is left where it is otherwise, also above the new maximum.
  setControlInteger(state.panel.frameSlider, ControlRangeMax,
                    frameSliderMaximum(state.scene.lastFrame, state.panel.viewSpan));
  state.panel.pixelsPerFrame = roundedToDouble(double{kTrackWidth} / state.panel.viewSpan);
  state.panel.tickStep = tickStepFor(state.panel.pixelsPerFrame);
}
