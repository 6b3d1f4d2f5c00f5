// Shift, scale and reduction: operations that move keys along the frames or thin them out.
#pragma once

#include "state/editor_state.h"

void shiftKeys(EditorState& state);
void scaleKeys(EditorState& state);
void reduceKeys(EditorState& state);
void repairKeyOrder(Motion& motion);
