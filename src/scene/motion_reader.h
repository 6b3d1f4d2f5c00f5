// One motion block of a scene file.
#pragma once

#include <cstdint>

#include "state/editor_state.h"
#include "scene/scene_source.h"

// Reads the motion block whose header line `source` has just read into a new motion of item
// `itemIndex`, whose motionLine is set, and sets the item's motionLineCount. Leaves `source`
// at the first character that is not white space after the block's "EndBehavior" value.
// False after a failure, which has been reported.
bool readMotion(EditorState& state, SceneSource& source, int32_t itemIndex);
