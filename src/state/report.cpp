/*
 * Passes error texts to the message service in the state, which must be set before the first
 * report.
 */
#include "state/report.h"

void reportError(const EditorState& state, const char* first) {
  state.messages->showError(first, nullptr);
}

void reportError(const EditorState& state, const char* first, const char* second) {
  state.messages->showError(first, second);
}

bool reportFailure(const EditorState& state, const char* first) {
  reportError(state, first);
  // The constant false lets a failing step report and return in one statement.
  return false;
}

bool reportFailure(const EditorState& state, const char* first, const char* second) {
  reportError(state, first, second);
  return false;
}
