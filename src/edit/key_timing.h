// Shift, scale and reduction: operations that move keys along the frames or thin them out.
#pragma once

#include "edit/edit_outcome.h"
#include "state/editor_state.h"

// The frames after a key that was moved past them follow it; lastKeyFrame is the last key's.
void repairKeyOrder(Motion& motion);

// Shift and Scale act on the tracks acted on with their followers, Reduction on the rows' own
// tracks only; none can fail. A range given high to low is swapped; Shift by 0 and
// a step below 1 change nothing. Scale is Changed also when no key moved, so that the picture
// is drawn again.
EditOutcome shiftFrameRange(EditorState& state, int32_t low, int32_t high, int32_t by);
EditOutcome scaleFrameRange(EditorState& state, int32_t low, int32_t high, double factor);
EditOutcome thinOutKeys(EditorState& state, int32_t step, bool lastToo);
