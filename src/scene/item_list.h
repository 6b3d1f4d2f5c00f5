// Binds the items read from the scene file to the host's items, and works out their depth,
// indented names and display order.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Fills itemId, parentId, name, depth and row of every item, and rowOrder. Needs itemInfo,
// itemCount and the zero-filled items and rowOrder that the reader allocated.
void buildItemList(EditorState& state);

// The index of the first item whose itemId is `id`, or -1 if there is none.
int32_t findItemById(const EditorState& state, ItemId id);
