/*
 * Gives an editor record its starting values and passes scene loads on to the host.
 */
#include "state/editor_state.h"

#include <cstring>

#include "state/canvas_geometry.h"

void initEditorState(EditorState& state) {
  std::memset(&state, 0, sizeof state);
  state.viewSpan = 60;
  // Needs viewSpan set first: 400 / 60 gives about 6.67 pixels a frame, so the span fills the
  // track.
  state.pixelsPerFrame = double{kTrackWidth} / state.viewSpan;
  state.tickStep = 1;
  state.selectedCount = 1;
  state.zoomStep = 10;
  state.historyStepLimit = kHistoryStepLimit;
  state.historyKeyLimit = kHistoryKeyLimit;
}

int32_t loadSceneInHost(const EditorState& state, const char* path) {
  const auto* layout = static_cast<const LayoutFunctions*>(state.panels->userData);
  return layout->loadScene(path, path);
}
