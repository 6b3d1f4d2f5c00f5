#include "envelope/motion_store.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "envelope/key_records.h"
#include "envelope/pointer_map.h"
#include "faults/fault_plan.h"

namespace host {
namespace {

// The handler's own motion record: the shared fields first, then the last key, so that a key
// that goes last (a scene is read in frame order) is linked in constant time.
struct HandlerMotion {
  Motion motion;
  MotionKey* lastKey;
  // The key under which the last-key map holds this motion, and whether lastKey has moved
  // away from it since (the motion then waits in the list of stale motions).
  const MotionKey* mappedLastKey;
  bool lastKeyStale;
  // The key under which the first-key map holds this motion: it differs from firstKey only
  // for the motion whose first key moved last (see setFirst).
  const MotionKey* mappedFirstKey;
};

HandlerMotion& handlerMotion(Motion* motion) { return *reinterpret_cast<HandlerMotion*>(motion); }

// removeKey is given only the key. A key inside a list is unlinked by its neighbours alone;
// for a first or last key these maps name its motion, so no list is ever searched.
using EndMap = PointerMap<MotionKey, HandlerMotion>;

EndMap& motionsByFirstKey() {
  static EndMap map;
  return map;
}

// Reading a scene appends a million keys, each one the new last key of its motion. Updating
// the last-key map on every append would cost a hash map update per key, so the map is brought
// up to date only when a last key must be looked up: until then the motions whose last key
// moved wait here, each once.
EndMap& staleLastKeyMap() {
  static EndMap map;
  return map;
}

std::vector<HandlerMotion*>& staleMotions() {
  static std::vector<HandlerMotion*> motions;
  return motions;
}

// Every motion's entry, where its last key moved, is moved with it: first the old entries
// out (a freed last key's address may since have become another motion's last key), then
// the new ones in.
EndMap& motionsByLastKey() {
  EndMap& map = staleLastKeyMap();
  std::vector<HandlerMotion*>& stale = staleMotions();
  for (HandlerMotion* motion : stale) {
    if (motion->mappedLastKey != nullptr) map.eraseIfHolding(motion->mappedLastKey, motion);
    motion->mappedLastKey = nullptr;
  }
  for (HandlerMotion* motion : stale) {
    if (motion->lastKey != nullptr) map.put(motion->lastKey, motion);
    motion->mappedLastKey = motion->lastKey;
    motion->lastKeyStale = false;
  }
  stale.clear();
  return map;
}

long long newMotionCount = 0;
long long copyMotionCount = 0;
// The motions made and not yet freed: when none is left, neither are keys, whatever the
// motions' keyCount said, so the spare key records all go.
long long motionsHeld = 0;

// The key that insertKey linked in last, and its motion. A paste inserts its keys in frame
// order, and so do keys moved past others (each taken out, then put back at its new frame):
// every key up to the one linked last has a lower or equal frame, so the next key's place is
// found by walking on from there, however long the list and wherever in it they land.
// Forgotten when that key leaves its list or its motion goes.
struct LastInsertion {
  HandlerMotion* motion = nullptr;
  MotionKey* key = nullptr;
};

LastInsertion lastInsertion;

void forgetInsertionOf(const MotionKey* key) {
  if (lastInsertion.key == key) lastInsertion = {};
}

void forgetInsertionsInto(const HandlerMotion* motion) {
  if (lastInsertion.motion == motion) lastInsertion = {};
}

// The key linked last into `motion` when `key` does not go before it, else null.
MotionKey* lastInsertionNotAbove(const HandlerMotion& motion, const MotionKey* key) {
  if (lastInsertion.motion != &motion || lastInsertion.key == nullptr) return nullptr;
  return lastInsertion.key->frame <= key->frame ? lastInsertion.key : nullptr;
}

long long keysWalkedCount = 0;

// The one motion whose first-key entry is not yet moved to its first key. Deleting from the
// front of a motion (a range that starts at its first key) changes its first key at every
// removal; the entry is moved once that motion's turn is over, not at every key.
HandlerMotion* firstKeyPending = nullptr;

void settleFirstKeyEntry() {
  HandlerMotion* motion = std::exchange(firstKeyPending, nullptr);
  if (motion == nullptr || motion->mappedFirstKey == motion->motion.firstKey) return;
  EndMap& map = motionsByFirstKey();
  if (motion->mappedFirstKey != nullptr) {
    // A freed first key's address may since be another motion's first key: only its own entry
    // goes.
    map.eraseIfHolding(motion->mappedFirstKey, motion);
  }
  if (motion->motion.firstKey != nullptr) map.put(motion->motion.firstKey, motion);
  motion->mappedFirstKey = motion->motion.firstKey;
}

void setFirst(HandlerMotion& motion, MotionKey* key) {
  if (motion.motion.firstKey == key) return;
  if (firstKeyPending != &motion) settleFirstKeyEntry();
  motion.motion.firstKey = key;
  firstKeyPending = &motion;
}

// The motion whose first key `key` is, or null.
HandlerMotion* motionStartingAt(const MotionKey* key) {
  if (firstKeyPending != nullptr && firstKeyPending->motion.firstKey == key) return firstKeyPending;
  settleFirstKeyEntry();
  return motionsByFirstKey().find(key);
}

void setLast(HandlerMotion& motion, MotionKey* key) {
  motion.lastKey = key;
  if (motion.lastKeyStale || key == motion.mappedLastKey) return;
  motion.lastKeyStale = true;
  staleMotions().push_back(&motion);
}

HandlerMotion* motionEndingAt(const EndMap& map, const MotionKey* key) { return map.find(key); }

void linkKey(HandlerMotion& motion, MotionKey* key) {
  MotionKey* last = motion.lastKey;
  if (last == nullptr) {
    key->prev = key->next = nullptr;
    setFirst(motion, key);
    setLast(motion, key);
    return;
  }
  if (last->frame <= key->frame) {
    key->prev = last;
    key->next = nullptr;
    last->next = key;
    setLast(motion, key);
    return;
  }
  MotionKey* before = lastInsertionNotAbove(motion, key);
  if (before != nullptr) {
    while (before->next->frame <= key->frame) {  // the last key's frame is higher: it stops
      before = before->next;
      ++keysWalkedCount;
    }
  } else {
    // Otherwise keys arrive mostly near the end (moving a key): look back from the last one.
    before = last->prev;
    while (before != nullptr && before->frame > key->frame) {
      before = before->prev;
      ++keysWalkedCount;
    }
  }
  MotionKey* after = before != nullptr ? before->next : motion.motion.firstKey;
  key->prev = before;
  key->next = after;
  after->prev = key;
  if (before != nullptr) {
    before->next = key;
  } else {
    setFirst(motion, key);
  }
}

// Takes `key` out of its motion's list. False when it is in no motion that this handler holds.
bool unlinkKey(MotionKey* key) {
  HandlerMotion* first = key->prev == nullptr ? motionStartingAt(key) : nullptr;
  HandlerMotion* last = key->next == nullptr ? motionEndingAt(motionsByLastKey(), key) : nullptr;
  if ((key->prev == nullptr && first == nullptr) || (key->next == nullptr && last == nullptr)) {
    return false;
  }
  forgetInsertionOf(key);
  if (key->prev != nullptr) key->prev->next = key->next;
  if (key->next != nullptr) key->next->prev = key->prev;
  if (first != nullptr) setFirst(*first, key->next);
  if (last != nullptr) setLast(*last, key->prev);
  key->prev = key->next = nullptr;
  return true;
}

}  // namespace

long long newMotionCalls() { return newMotionCount; }
long long copyMotionCalls() { return copyMotionCount; }
long long keysWalked() { return keysWalkedCount; }

Motion* newMotion(int32_t* /*info*/) {
  ++newMotionCount;
  if (faultPlan().motionCalls.count(newMotionCount) != 0) return nullptr;
  auto* motion = new (std::nothrow) HandlerMotion{};
  if (motion == nullptr) return nullptr;
  motion->motion.channelCount = KL_SCENE_CHANNELS;
  motion->motion.endBehavior = 1;
  ++motionsHeld;
  return &motion->motion;
}

void freeMotion(Motion* motion) {
  if (motion == nullptr) return;
  HandlerMotion& held = handlerMotion(motion);
  forgetInsertionsInto(&held);
  MotionKey* keys = motion->firstKey;
  MotionKey* lastKey = held.lastKey;
  setFirst(held, nullptr);
  settleFirstKeyEntry();  // its entry goes before the record does
  setLast(held, nullptr);
  motionsByLastKey();  // drops the motion from the stale list and its entry from the map
  giveBackKeyRecords(keys, lastKey, motion->keyCount);
  delete &held;
  if (--motionsHeld == 0) releaseKeyRecords();
}

int32_t copyMotion(const Motion* source, Motion* target) {
  ++copyMotionCount;
  if (faultPlan().copyCalls.count(copyMotionCount) != 0) return 1;
  if (source == nullptr || target == nullptr) return 1;
  if (source == target) return 0;
  MotionKey* first = nullptr;
  MotionKey* last = nullptr;
  long long copied = 0;
  for (const MotionKey* key = source->firstKey; key != nullptr; key = key->next, ++copied) {
    MotionKey* copy = takeKeyRecord();
    if (copy == nullptr) {
      giveBackKeyRecords(first, last, copied);
      return 1;
    }
    std::memcpy(copy, key, sizeof(MotionKey));
    copy->prev = last;
    copy->next = nullptr;
    (last != nullptr ? last->next : first) = copy;
    last = copy;
  }
  HandlerMotion& held = handlerMotion(target);
  forgetInsertionsInto(&held);
  MotionKey* oldKeys = target->firstKey;
  MotionKey* oldLastKey = held.lastKey;
  setFirst(held, first);
  setLast(held, last);
  giveBackKeyRecords(oldKeys, oldLastKey, target->keyCount);
  target->keyCount = source->keyCount;
  target->lastKeyFrame = source->lastKeyFrame;
  target->channelCount = source->channelCount;
  target->endBehavior = source->endBehavior;
  return 0;
}

void insertKey(Motion* motion, MotionKey* key) {
  if (motion == nullptr || key == nullptr) return;
  HandlerMotion& held = handlerMotion(motion);
  linkKey(held, key);
  countKeyJoined();
  lastInsertion = {&held, key};
  ++motion->keyCount;
}

void removeKey(MotionKey* key) {
  if (key == nullptr || !unlinkKey(key)) return;
  releaseKeyRecord(key);
}

MotionKey* lastKeyOf(Motion* motion) { return handlerMotion(motion).lastKey; }

void moveKeyToItsFrame(Motion* motion, MotionKey* key) {
  if (!unlinkKey(key)) return;
  linkKey(handlerMotion(motion), key);
}

}  // namespace host
