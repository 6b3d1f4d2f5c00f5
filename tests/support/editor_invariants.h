// What must hold of the editor state between any two user actions, whatever the actions were.
// Plain C++ (no test framework), so that the fuzz targets and the soak run use it as the unit
// tests do.
#pragma once

#include <string>

#include "state/editor_state.h"

namespace invariants {

// Checks the state of a run whose scene has been read:
// - along every motion's list the frames never decrease and prev/next agree; keyCount is the
//   number of keys in the list; lastKeyFrame is the frame of the last key (0 without keys);
//   every mark (values[channelCount]) is exactly 0.0 or 1.0; channelCount fits the key record;
// - the first itemCount tracks are items' motions and the rest envelopes; an item's envelope's
//   owner is an item index, a scene envelope's -1;
// - the clipboard is a well-formed list of unmarked copies whose first frame is 0;
// - rowOrder and the items' rows are inverse permutations;
// - in ONE mode every itemSelected flag is 0; in MULTI mode selectedCount is the number of set
//   flags and at least 1; currentItem and anchorItem are item indices;
// - every key index kept for an item holds its motion's keys from the first in list order and
//   goes on with the key after them (not looked at while the motion panel is open);
// - mouseFlags holds a band (0x01, maybe 0x02 and one qualifier), a key drag (0x10, maybe 0x02,
//   no band bit, dragMin <= dragOffset <= dragMax with 0 between the limits) or nothing;
//   firstRow lies between 0 and the row slider's maximum;
// - the view keeps what the dope sheet relies on: viewSpan at least 30, pixelsPerFrame
//   400 / viewSpan, tickStep at least 1;
// - unless `localTable` is null, the panel services' user-data slot holds it (pass null while
//   a "Keyboard Shortcuts" panel is open, which borrows the slot).
// Returns "" when all of it holds, else one line per broken condition.
std::string brokenInvariants(const EditorState& state, const void* localTable);

}  // namespace invariants
