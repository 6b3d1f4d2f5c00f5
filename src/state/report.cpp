#include "state/report.h"

void reportError(const EditorState& state, const char* first) {
  state.messages->showError(first, nullptr);
}
