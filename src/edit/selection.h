// Key marks and item selection: the marks set by frame range, the ONE and MULTI modes and the
// switch between them, and the select and deselect operations.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// Marks the item's keys in [low, high] as the qualifiers of `mouseFlags` say; (-1, -1) unmarks
// every key and (0, -1) marks every key.
void markKeys(EditorState& state, int32_t low, int32_t high, int32_t item);
// The same for a range alone: those two pairs are ranges too (no key lies in (0, -1)).
void markKeyRange(EditorState& state, int32_t low, int32_t high, int32_t item);
void enterSelectionMode(EditorState& state, int32_t mode);
// Cut, Copy and Motion Panel act on one item only: drawn ghosted (DrawModeGhost) while several
// can be selected, plainly (DrawModeDraw) otherwise.
void drawOneItemButtons(const EditorState& state, int32_t mode);
// The "One" and "Multi" buttons: `button` has already been toggled by the click. True when the
// mode changed.
bool onOneButton(EditorState& state, HostControl* button);
bool onMultiButton(EditorState& state, HostControl* button);
// The keys in [low, high] of the items acted on are marked (high below low is taken as low);
// with `add` the other marks stay.
void markFrameRange(EditorState& state, int32_t low, int32_t high, bool add);
void selectAllKeys(EditorState& state);
void deselectAllKeys(EditorState& state);
