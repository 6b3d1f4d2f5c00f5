// Which items the picture shows highlighted, and so which ones the mouse and keys act on.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The current item in ONE mode; an item whose flag is set in MULTI mode.
inline bool isHighlighted(const EditorState& state, int32_t item) {
  if (state.scene.selectionMode == SelectionOne) return item == state.scene.currentItem;
  return state.scene.itemSelected[item] != 0;
}

// MULTI mode: `item` becomes the one selected item and the anchor of the next run.
void selectOnlyItem(EditorState& state, int32_t item);
