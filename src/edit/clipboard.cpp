#include "edit/clipboard.h"

#include <cstdlib>
#include <vector>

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
  const MotionKey* last = state.scene.clipboard;
  while (last->next != nullptr) last = last->next;
  return last->frame;
}

int64_t listLength(const MotionKey* key) {
  int64_t length = 0;
  for (; key != nullptr; key = key->next) ++length;
  return length;
}

// How many records a copy of the motion's marked keys needs beyond those of `spares`. The two
// lists are walked side by side, so that the one walk costs little more than either.
int64_t recordsBeyond(const MotionKey* spares, const Motion& motion) {
  int64_t missing = 0;
  for (const MotionKey* key = motion.firstKey; key != nullptr; key = key->next) {
    if (!isKeyMarked(motion, *key)) continue;
    if (spares != nullptr) {
      spares = spares->next;
    } else {
      ++missing;
    }
  }
  return missing;
}

void releaseKeyList(MotionKey* key) {
  while (key != nullptr) {
    MotionKey* next = key->next;
    std::free(key);
    key = next;
  }
}

// Puts `count` new records before `list`, linked by `next`. False when one cannot be had: then
// `list` is as it was and none of the new records is left allocated.
bool addRecords(MotionKey*& list, int64_t count, KeyRecordAllocator allocate) {
  MotionKey* head = list;
  for (int64_t i = 0; i < count; ++i) {
    auto* record = static_cast<MotionKey*>(allocate(sizeof(MotionKey)));
    if (record == nullptr) {
      while (head != list) {
        MotionKey* next = head->next;
        std::free(head);
        head = next;
      }
      return false;
    }
    record->next = head;
    head = record;
  }
  list = head;
  return true;
}

// The item's range from `frame` over the clipboard's span gives way to copies of the clipboard,
// written into `records` (one for each clipboard key, linked by `next`), which the motion takes.
void pasteRecords(const EditorState& state, Motion& motion, int32_t frame, MotionKey* records) {
  const int64_t low = frame;
  const int64_t high = low + clipboardSpan(state);
  for (MotionKey* key = motion.firstKey; key != nullptr;) {
    MotionKey* next = key->next;
    if (key->frame != 0 && low <= key->frame && key->frame <= high) {
      removeFromMotion(state, motion, key);
    }
    key = next;
  }
  const int64_t offset = low - state.scene.clipboard->frame;
  // A motion without keys has lastKeyFrame 0, which is no key's frame: the first copy sets it,
  // also below 0.
  const bool empty = motion.keyCount == 0;
  MotionKey* copy = records;
  for (const MotionKey* node = state.scene.clipboard; node != nullptr; node = node->next) {
    MotionKey* next = copy->next;
    *copy = *node;
    copy->next = nullptr;
    copy->frame = clampedFrame(node->frame + offset);
    // The mark place of this motion, which need not be the source motion's.
    setKeyMark(motion, *copy, false);
    state.envelopes->insertKey(&motion, copy);
    if ((empty && node == state.scene.clipboard) || copy->frame > motion.lastKeyFrame) {
      motion.lastKeyFrame = copy->frame;
    }
    copy = next;
  }
}

struct PasteTarget {
  Motion* motion;
  MotionKey* records;
};

}  // namespace

void* allocateKeyRecord(std::size_t size) { return std::malloc(size); }

void releaseClipboard(EditorState& state) {
  releaseKeyList(state.scene.clipboard);
  state.scene.clipboard = nullptr;
}

// The records of the clipboard being replaced serve again, and only the records beyond them are
// allocated, before any is written: copying a long run of keys again allocates nothing, and a
// copy that cannot have its records leaves the clipboard whole. Records left over are released.
EditOutcome copyMarkedKeys(EditorState& state, KeyRecordAllocator allocate) {
  const Motion* motion = motionOf(state, state.scene.currentItem);
  const int64_t missing = motion != nullptr ? recordsBeyond(state.scene.clipboard, *motion) : 0;
  MotionKey* record = state.scene.clipboard;
  if (!addRecords(record, missing, allocate)) {
    reportError(state, kMsgNoMemory);
    return EditOutcome::Failed;
  }
  state.scene.clipboard = nullptr;
  MotionKey* last = nullptr;
  int32_t baseFrame = 0;
  for (const MotionKey* key = motion != nullptr ? motion->firstKey : nullptr; key != nullptr;
       key = key->next) {
    if (!isKeyMarked(*motion, *key)) continue;
    MotionKey* copy = record;
    record = record->next;
    *copy = *key;
    setKeyMark(*motion, *copy, false);
    if (last == nullptr) {
      baseFrame = copy->frame;
      state.scene.clipboard = copy;
    } else {
      last->next = copy;
    }
    copy->prev = last;
    copy->next = nullptr;
    copy->frame = clampedFrame(int64_t{copy->frame} - baseFrame);
    last = copy;
  }
  releaseKeyList(record);
  return EditOutcome::Unchanged;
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
  markTrackKeys(state, -1, -1, item, 0);
}

EditOutcome pasteAtFrame(EditorState& state, int32_t frame, KeyRecordAllocator allocate) {
  if (state.scene.clipboard == nullptr) return EditOutcome::Unchanged;
  std::vector<PasteTarget> targets;
  targets.reserve(static_cast<std::size_t>(actedItemCount(state)));
  const int64_t count = listLength(state.scene.clipboard);
  bool allocated = true;
  forEachActedItem(state, [&](int32_t item) {
    PasteTarget target{motionOf(state, item), nullptr};
    if (!allocated || target.motion == nullptr) return;
    allocated = addRecords(target.records, count, allocate);
    if (allocated) targets.push_back(target);  // within the room reserved
  });
  if (!allocated) {
    for (const PasteTarget& target : targets) releaseKeyList(target.records);
    reportError(state, kMsgNoMemory);
    return EditOutcome::Failed;
  }
  for (const PasteTarget& target : targets) {
    pasteRecords(state, *target.motion, frame, target.records);
  }
  return EditOutcome::Changed;
}

EditOutcome cutMarkedKeys(EditorState& state, KeyRecordAllocator allocate) {
  if (copyMarkedKeys(state, allocate) == EditOutcome::Failed) return EditOutcome::Failed;
  deleteMarkedKeys(state, state.scene.currentItem);
  return EditOutcome::Changed;
}

EditOutcome deleteKeys(EditorState& state) {
  forEachTrackActedOn(state, [&](int32_t track) { deleteMarkedKeys(state, track); });
  return EditOutcome::Changed;
}
