// The tracks that a key operation acts on: the current track in ONE mode, every selected track
// in ascending index order in MULTI mode.
#pragma once

#include <cstdint>

#include "hostapi/value_cells.h"
#include "state/editor_state.h"

template <typename Visit>
void forEachActedItem(const EditorState& state, Visit&& visit) {
  if (state.scene.selectionMode != SelectionMulti) {
    visit(state.scene.currentItem);
    return;
  }
  for (int32_t item = 0; item < state.scene.trackCount; ++item) {
    if (state.scene.itemSelected[item] != 0) visit(item);
  }
}

inline int32_t actedItemCount(const EditorState& state) {
  int32_t count = 0;
  forEachActedItem(state, [&](int32_t) { ++count; });
  return count;
}

// The motion of a track, or null for an index outside the scene.
inline Motion* motionOf(const EditorState& state, int32_t item) {
  if (item < 0 || item >= state.scene.trackCount) return nullptr;
  return state.scene.items[item].motion;
}

// Has the canvas draw itself again from the state.
inline void redrawCanvas(const EditorState& state) { redrawControl(state.panel.canvas); }
