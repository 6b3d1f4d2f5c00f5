#include "state/report.h"

void reportError(const EditorState& state, const char* first) {
  state.messages->showError(first, nullptr);
}

bool reportFailure(const EditorState& state, const char* first) {
  reportError(state, first);
  return false;
}
