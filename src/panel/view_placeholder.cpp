// Placeholder until the view's derived values land; does nothing yet.
#include "panel/view.h"

void updateView(EditorState&) {}
