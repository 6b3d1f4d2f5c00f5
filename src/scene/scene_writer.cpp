#include "entry/stages.h"

// First version: writing is not built yet.
int32_t writeScene(EditorState&) { return 0; }
