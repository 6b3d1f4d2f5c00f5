/*
 * Puts the shared state at its starting values and calls the host's scene loader through it.
 */
#include "state/editor_state.h"

#include <cstring>

#include "state/canvas_geometry.h"

void initEditorState(EditorState& state) {
  // Overwrites pointers without releasing them, so run it before any service is set or array
  // allocated.
  std::memset(&state, 0, sizeof state);
  state.panel.viewSpan = 60;
  // Needs viewSpan already set: 400 / 60 gives about 6.67 pixels a frame.
  state.panel.pixelsPerFrame = double{kTrackWidth} / state.panel.viewSpan;
  state.panel.tickStep = 1;
  state.scene.selectedCount = 1;
  state.panel.zoomStep = 10;
  state.scene.historyStepLimit = kHistoryStepLimit;
  state.scene.historyKeyLimit = kHistoryKeyLimit;
}

int32_t loadSceneInHost(const EditorState& state, const char* path) {
  // The caller must have set panels by now; initEditorState leaves it null.
  const auto* layout = static_cast<const LayoutFunctions*>(state.panels->userData);
  return layout->loadScene(path, path);
}
