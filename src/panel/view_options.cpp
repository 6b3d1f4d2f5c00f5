// The view operations of the main panel's buttons: what the "Options" dialog sets, and Auto
// Scale.
#include <algorithm>
#include <optional>

#include "edit/acted_items.h"
#include "panel/view.h"
#include "state/frame_arithmetic.h"
#include "state/key_marks.h"

namespace {

struct FrameSpan {
  int32_t lowest;
  int32_t highest;
};

}  // namespace

void applyOptions(EditorState& state, const ViewOptions& options) {
  state.panel.viewSpan = options.viewSpan;
  state.scene.firstFrame = options.firstFrame;
  state.scene.lastFrame = options.lastFrame;
  state.panel.zoomStep = options.zoomStep < 1 ? 10 : options.zoomStep;
  // Runs last because the scale and slider range are derived from the fields set above.
  updateView(state);
}

bool autoScale(EditorState& state) {
  // Stays empty until a marked key turns up, so frame 0 needs no special meaning. The range spans
  // all acted items together.
  std::optional<FrameSpan> marked;
  const Motion* lastExamined = nullptr;
  forEachActedItem(state, [&](int32_t item) {
    const Motion* motion = motionOf(state, item);
    if (motion == nullptr) return;
    // Overwritten for each item that has a motion, so without marked keys the last such item
    // decides the span.
    lastExamined = motion;
    for (const MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
      if (!isKeyMarked(*motion, *key)) continue;
      if (!marked) {
        marked = FrameSpan{key->frame, key->frame};
      } else {
        marked->lowest = std::min(marked->lowest, key->frame);
        marked->highest = std::max(marked->highest, key->frame);
      }
    }
  });
  if (marked) {
    state.panel.viewStart = marked->lowest;
    // Marked keys from frame 12 to 47 start the view at 12 with a span of 40, from 35 rounded up.
    state.panel.viewSpan = roundedUpToTens(int64_t{marked->highest} - marked->lowest);
  } else if (lastExamined != nullptr) {
    // Only the span changes here; viewStart is not set in this branch.
    state.panel.viewSpan = roundedUpToTens(lastExamined->lastKeyFrame);
  }
  updateView(state);
  return true;
}
