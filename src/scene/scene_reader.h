// The scene reader: frame range, items and motions of a scene file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/editor_state.h"

// The second stage of a run: the host loads the scene file, then its frame range, items and
// motions are read. Nonzero when the run goes on.
int32_t readScene(EditorState& state);

// Reads a scene held in memory into `state`, from the check of its first word on; then builds
// the item list. False after a failure, which has been reported.
bool readSceneText(EditorState& state, std::string_view text);

// The same for the file at `path`.
bool readSceneFile(EditorState& state, const char* path);
