// The clipboard of copied keys, and deletion.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

void copyKeys(EditorState& state);
void cutKeys(EditorState& state);
void pasteKeys(EditorState& state);
void deleteKeys(EditorState& state);
void copyMarkedKeys(EditorState& state);
void deleteMarkedKeys(EditorState& state, int32_t item);
void pasteIntoItem(EditorState& state, int32_t item, int32_t frame);
