// Moving the marked keys by a number of frames, as a drag of marked keys or a nudge does it. The
// moving keys are the marked keys whose frame is not 0; a key moved onto the frame of a key
// that does not move takes its place, and keys pass each other, so the list is in frame order
// again afterwards.
#pragma once

#include <cstdint>

#include "edit/edit_outcome.h"
#include "state/editor_state.h"

// The offsets that keep every moving key of the tracks acted on (with their followers) on its
// own side of frame 0 and inside the 32-bit frames: a key at f > 0 needs
// 1 <= f + offset <= 2147483647, one at f < 0 needs -2147483648 <= f + offset <= -1. Both 0
// when no key would move.
struct MoveLimits {
  int32_t low;
  int32_t high;
};
MoveLimits moveLimits(const EditorState& state);

// The offset brought inside moveLimits(state), as it stands now.
int32_t limitedMoveOffset(const EditorState& state, int64_t offset);

// The item's moving keys get frame + offset: a key that does not move and stands on a moved
// key's new frame is removed, keys of equal frame keep their list order, lastKeyFrame becomes
// the last key's frame, and the moved keys stay marked. The records that need making are made
// before anything changes: when memory runs out the user is told, the motion stays as it was,
// and the result is Failed. No moving key, an offset of 0 or one outside the item's own limits:
// Unchanged.
EditOutcome moveMarkedKeys(EditorState& state, int32_t item, int32_t offset);

// The same over every track acted on with its followers, in their order, with every record made
// for all of them before the first one changes: a failure leaves every motion as it was.
EditOutcome moveActedKeys(EditorState& state, int32_t offset);
