/*
 * Makes one item the whole selection, keeping flags, count and anchor in step.
 */
#include "panel/item_highlight.h"

#include <algorithm>

void selectOnlyItem(EditorState& state, int32_t item) {
  std::fill_n(state.scene.itemSelected, state.scene.trackCount, int16_t{0});
  state.scene.itemSelected[item] = 1;
  state.scene.selectedCount = 1;
  state.scene.anchorItem = item;
}
