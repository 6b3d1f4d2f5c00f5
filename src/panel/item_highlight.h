// Which rows the picture shows highlighted, and so which ones the mouse and keys act on.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The current track in ONE mode; a track whose flag is set in MULTI mode.
inline bool isHighlighted(const EditorState& state, int32_t track) {
  if (state.scene.selectionMode == SelectionOne) return track == state.scene.currentItem;
  return state.scene.itemSelected[track] != 0;
}

// The item whose track an envelope follows, or -1 for a track that follows none.
inline int32_t followedItem(const EditorState& state, int32_t track) {
  const SceneItem& record = state.scene.items[track];
  const bool follows = record.trackKind == TrackKind::ItemEnvelope && record.owner >= 0 &&
                       record.owner < state.scene.itemCount;
  return follows ? record.owner : -1;
}

// A row is drawn highlighted when its track is highlighted, or when its track follows an item
// that is. These are the tracks acted on.
inline bool isDrawnHighlighted(const EditorState& state, int32_t track) {
  if (isHighlighted(state, track)) return true;
  const int32_t item = followedItem(state, track);
  return item >= 0 && isHighlighted(state, item);
}

// MULTI mode: `item` becomes the one selected item and the anchor of the next run.
void selectOnlyItem(EditorState& state, int32_t item);
