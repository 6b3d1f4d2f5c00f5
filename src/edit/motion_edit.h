// The current item's motion, edited in the envelope handler's own motion panel.
#pragma once

#include "state/editor_state.h"

// A motion of the handler's holding a copy of the current item's motion, made before the panel
// opens; null when the handler gives none or the copy fails (the user is told, and nothing is
// left allocated).
Motion* backUpCurrentMotion(EditorState& state);

// The handler's panel on the current item's motion, then its result: 0 puts the motion back from
// `backup`, -1 gives the item a new motion without keys (or, without one, keeps the motion as
// the panel left it), anything else keeps the edits.
void editCurrentMotion(EditorState& state, const Motion& backup);
