#include "edit/clipboard.h"

#include <cstdlib>

#include "edit/acted_items.h"
#include "edit/selection.h"
#include "state/frame_arithmetic.h"
#include "state/key_marks.h"
#include "state/report.h"

namespace {

void removeFromMotion(const EditorState& state, Motion& motion, MotionKey* key) {
  state.envelopes->removeKey(key);
  --motion.keyCount;
}

int32_t clipboardSpan(const EditorState& state) {
  const MotionKey* last = state.clipboard;
  while (last->next != nullptr) last = last->next;
  return last->frame;
}

void releaseKeyList(MotionKey* key) {
  while (key != nullptr) {
    MotionKey* next = key->next;
    std::free(key);
    key = next;
  }
}

// Copies of the clipboard's records, linked by `next` in its order: every record of a paste is
// allocated before a key of the motion goes, so that a paste that runs out of memory leaves the
// motion as it was. Null, with nothing left allocated, when one cannot be had.
MotionKey* copyOfClipboard(const EditorState& state) {
  MotionKey* first = nullptr;
  MotionKey* last = nullptr;
  for (const MotionKey* node = state.clipboard; node != nullptr; node = node->next) {
    auto* copy = static_cast<MotionKey*>(std::malloc(sizeof(MotionKey)));
    if (copy == nullptr) {
      releaseKeyList(first);
      return nullptr;
    }
    *copy = *node;
    copy->next = nullptr;
    (last != nullptr ? last->next : first) = copy;
    last = copy;
  }
  return first;
}

}  // namespace

void releaseClipboard(EditorState& state) {
  releaseKeyList(state.clipboard);
  state.clipboard = nullptr;
}

// The records of the clipboard being replaced serve again before any new one is allocated, so
// that copying a long run of keys again allocates nothing; those left over are released.
void copyMarkedKeys(EditorState& state) {
  MotionKey* spare = state.clipboard;
  state.clipboard = nullptr;
  const Motion* motion = motionOf(state, state.currentItem);
  MotionKey* last = nullptr;
  int32_t baseFrame = 0;
  for (const MotionKey* key = motion != nullptr ? motion->firstKey : nullptr; key != nullptr;
       key = key->next) {
    if (!isKeyMarked(*motion, *key)) continue;
    MotionKey* copy = spare;
    if (copy != nullptr) {
      spare = copy->next;
    } else {
      copy = static_cast<MotionKey*>(std::malloc(sizeof(MotionKey)));
    }
    if (copy == nullptr) {
      reportError(state, kMsgNoMemory);
      return;
    }
    *copy = *key;
    setKeyMark(*motion, *copy, false);
    if (last == nullptr) {
      baseFrame = copy->frame;
      state.clipboard = copy;
    } else {
      last->next = copy;
    }
    copy->prev = last;
    copy->next = nullptr;
    copy->frame = clampedFrame(int64_t{copy->frame} - baseFrame);
    last = copy;
  }
  releaseKeyList(spare);
}

void deleteMarkedKeys(EditorState& state, int32_t item) {
  Motion* motion = motionOf(state, item);
  if (motion == nullptr) return;
  const MotionKey* lastKept = nullptr;
  for (MotionKey* key = motion->firstKey; key != nullptr;) {
    MotionKey* next = key->next;
    if (key->frame != 0 && isKeyMarked(*motion, *key)) {
      removeFromMotion(state, *motion, key);
    } else {
      lastKept = key;
    }
    key = next;
  }
  // A motion left without keys has no last key to take the frame from.
  motion->lastKeyFrame = lastKept != nullptr ? lastKept->frame : 0;
  markKeys(state, -1, -1, item);
}

void pasteIntoItem(EditorState& state, int32_t item, int32_t frame) {
  Motion* motion = motionOf(state, item);
  if (motion == nullptr || state.clipboard == nullptr) return;
  MotionKey* copies = copyOfClipboard(state);
  if (copies == nullptr) {
    reportError(state, kMsgNoMemory);
    return;
  }
  const int64_t low = frame;
  const int64_t high = low + clipboardSpan(state);
  for (MotionKey* key = motion->firstKey; key != nullptr;) {
    MotionKey* next = key->next;
    if (key->frame != 0 && low <= key->frame && key->frame <= high) {
      removeFromMotion(state, *motion, key);
    }
    key = next;
  }
  const int64_t offset = low - state.clipboard->frame;
  // A motion without keys has lastKeyFrame 0, which is no key's frame: the first copy sets it,
  // also below 0.
  const bool empty = motion->keyCount == 0;
  for (MotionKey* copy = copies; copy != nullptr;) {
    MotionKey* next = copy->next;
    copy->frame = clampedFrame(copy->frame + offset);
    // The mark place of this motion, which need not be the source motion's.
    setKeyMark(*motion, *copy, false);
    state.envelopes->insertKey(motion, copy);
    if ((empty && copy == copies) || copy->frame > motion->lastKeyFrame) {
      motion->lastKeyFrame = copy->frame;
    }
    copy = next;
  }
}

void pasteAtFrame(EditorState& state, int32_t frame) {
  forEachActedItem(state, [&](int32_t item) { pasteIntoItem(state, item, frame); });
}

void cutMarkedKeys(EditorState& state) {
  copyMarkedKeys(state);
  deleteMarkedKeys(state, state.currentItem);
}

void deleteKeys(EditorState& state) {
  forEachActedItem(state, [&](int32_t item) { deleteMarkedKeys(state, item); });
}
