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

// Whether the track is one of the scene's items' motions (the first records of the tracks).
inline bool isItemTrack(const EditorState& state, int32_t track) {
  return track >= 0 && track < state.scene.itemCount;
}

// The envelopes that follow an item's track when it is acted on, in file order; an envelope's
// own track has none.
template <typename Visit>
void forEachFollower(const EditorState& state, int32_t track, Visit&& visit) {
  if (!isItemTrack(state, track)) return;
  for (int32_t envelope = state.scene.itemCount; envelope < state.scene.trackCount; ++envelope) {
    const SceneItem& record = state.scene.items[envelope];
    if (record.trackKind == TrackKind::ItemEnvelope && record.owner == track) visit(envelope);
  }
}

// What retiming and marking act on: each track of the items acted on in their order, each
// followed by its envelopes, every track once (an envelope selected itself comes with its item
// when that is acted on too).
template <typename Visit>
void forEachTrackActedOn(const EditorState& state, Visit&& visit) {
  const SceneDocument& scene = state.scene;
  const bool multi = scene.selectionMode == SelectionMulti;
  forEachActedItem(state, [&](int32_t track) {
    const SceneItem* record =
        track >= 0 && track < scene.trackCount ? &scene.items[track] : nullptr;
    if (multi && record != nullptr && record->trackKind == TrackKind::ItemEnvelope &&
        scene.itemSelected[record->owner] != 0) {
      return;
    }
    visit(track);
    forEachFollower(state, track, visit);
  });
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
