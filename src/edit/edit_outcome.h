// What an editing operation did, so that the command layer alone decides what follows it: after
// a change the redraw and the undo step, after nothing nothing, and after a failure (whose
// message the operation has already shown, once) no step, with every motion as it was before.
#pragma once

#include <cstdint>

enum class EditOutcome : uint8_t {
  Unchanged,  // nothing the picture shows changed
  Changed,    // keys, marks, the selection or the view changed
  Failed,     // reported to the user; every motion is as it was before the operation
};

// The outcome of two parts of one operation run one after the other: a failure wins, then a
// change.
constexpr EditOutcome combined(EditOutcome first, EditOutcome second) {
  if (first == EditOutcome::Failed || second == EditOutcome::Failed) return EditOutcome::Failed;
  if (first == EditOutcome::Changed || second == EditOutcome::Changed) return EditOutcome::Changed;
  return EditOutcome::Unchanged;
}

// A part that cannot fail: Changed when it changed something, Unchanged otherwise.
constexpr EditOutcome changedIf(bool changed) {
  return changed ? EditOutcome::Changed : EditOutcome::Unchanged;
}
