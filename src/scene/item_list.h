// Binds the items read from the scene file to the host's items, and works out their depth,
// indented names and display order.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Fills itemId, parentId, name, depth and row of every item, and rowOrder over every track;
// gives each envelope its colour, depth and indented name. Needs itemInfo, itemCount, the
// colours of the items, and the envelopes' words, kinds and owners as the reader left them.
void buildItemList(EditorState& state);

// The index of the first item whose itemId is `id`, or -1 if there is none.
int32_t findItemById(const EditorState& state, ItemId id);
