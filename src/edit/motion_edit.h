// The current item's motion, edited in the envelope handler's own motion panel.
#pragma once

#include "state/editor_state.h"

void editItemMotion(EditorState& state);
