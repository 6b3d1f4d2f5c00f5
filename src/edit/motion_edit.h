// The current track's motion, edited in the envelope handler's own motion panel: an item's nine
// channels, or an envelope's own, named by its word.
#pragma once

#include "edit/edit_outcome.h"
#include "edit/history.h"
#include "state/editor_state.h"

// A motion of the handler's holding a copy of the current item's motion, made before the panel
// opens; null when the handler gives none or the copy fails (the user is told, and nothing is
// left allocated).
Motion* backUpCurrentMotion(EditorState& state);

// The handler's panel on the current track's motion, whose backup `copies` holds, then its
// result: 0 puts the motion back as it was (Unchanged: the cancel holds also when the handler
// cannot copy the backup back), -1 gives the track a new motion without keys and with its own
// channel count (without one the user is told and the motion is put back: Failed), anything
// else keeps the edits (Changed).
EditOutcome editCurrentMotion(EditorState& state, StepCopies& copies);
