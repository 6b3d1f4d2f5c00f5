#include "entry/stages.h"

// First version: reading is not built yet, so a run ends after the scene file panel.
int32_t readScene(EditorState&) { return 0; }
