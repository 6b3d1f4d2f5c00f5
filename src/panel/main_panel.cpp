#include "entry/stages.h"

// First version: the main panel is not built yet.
int32_t openMainPanel(EditorState&) { return 0; }
