/*
 * Clears the item flags before setting one, so a selectedCount of 1 holds.
 */
#include "panel/item_highlight.h"

#include <algorithm>

void selectOnlyItem(EditorState& state, int32_t item) {
  std::fill_n(state.itemSelected, state.itemCount, int16_t{0});
  state.itemSelected[item] = 1;
  state.selectedCount = 1;
  state.anchorItem = item;
}
