// The scene reader: frame range, items and motions of a scene file.
#pragma once

#include <cstdint>
#include <string_view>

#include "entry/editor_state.h"

// Reads a scene held in memory into `state`, from the check of its first word on; then builds
// the item list. 1 on success; 0 after a failure, which has been reported.
int32_t readSceneText(EditorState& state, std::string_view text);
