// Reduction: keeps one key in n of every item acted on, counted from each item's first key.
#include "edit/acted_items.h"
#include "edit/clipboard.h"
#include "edit/key_timing.h"
#include "state/key_marks.h"

namespace {

// Marks the keys that are not a multiple of `step` along the list; the last key only when
// `lastToo`.
void markKeysBetweenSteps(Motion& motion, int32_t step, bool lastToo) {
  int64_t k = 0;
  for (MotionKey* key = motion.firstKey; key != nullptr; key = key->next, ++k) {
    const bool between = k % step != 0;
    setKeyMark(motion, *key, between && (key->next != nullptr || lastToo));
  }
}

}  // namespace

EditOutcome thinOutKeys(EditorState& state, int32_t step, bool lastToo) {
  if (step < 1) return EditOutcome::Unchanged;
  // Every key of the rows' own tracks gets its mark here, so nothing is unmarked before; the
  // envelopes that follow an item keep theirs.
  forEachActedItem(state, [&](int32_t item) {
    Motion* motion = motionOf(state, item);
    if (motion == nullptr) return;
    markKeysBetweenSteps(*motion, step, lastToo);
    deleteMarkedKeys(state, item);
  });
  return EditOutcome::Changed;
}
