#include "envelope/key_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define KEYLOOM_POISONS_SPARES 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KEYLOOM_POISONS_SPARES 1
#endif
#endif

#if defined(KEYLOOM_POISONS_SPARES)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace host {
namespace {

// Linked through `next`, in the order they were given back, and taken from the front: the
// motions of a dropped step come back one after another, and the next copies take their records
// in that same order, which is the order they lie in memory.
MotionKey* spares = nullptr;
MotionKey* lastSpare = nullptr;
long long spareCount = 0;
long long keysInMotions = 0;

// Under AddressSanitizer a spare reads as freed memory, all but its link, so that a key used
// after it left its motion is still caught. (Without it the list is not walked at all.)
void markSpares(MotionKey* first, const MotionKey* last) {
#if defined(KEYLOOM_POISONS_SPARES)
  constexpr std::size_t linkStart = offsetof(MotionKey, next);
  constexpr std::size_t linkEnd = linkStart + sizeof(MotionKey*);
  for (MotionKey* key = first;; key = key->next) {
    ASAN_POISON_MEMORY_REGION(key, linkStart);
    ASAN_POISON_MEMORY_REGION(reinterpret_cast<char*>(key) + linkEnd, sizeof(MotionKey) - linkEnd);
    if (key == last) return;
  }
#else
  (void)first;
  (void)last;
#endif
}

void markInUse(MotionKey* key) { ASAN_UNPOISON_MEMORY_REGION(key, sizeof(MotionKey)); }

MotionKey* takeSpare() {
  MotionKey* key = spares;
  spares = key->next;
  if (spares == nullptr) lastSpare = nullptr;
  --spareCount;
  markInUse(key);
  return key;
}

void addSpares(MotionKey* first, MotionKey* last, long long count) {
  markSpares(first, last);
  last->next = nullptr;
  (lastSpare != nullptr ? lastSpare->next : spares) = first;
  lastSpare = last;
  spareCount += count;
}

// Frees every key after the first `kept` of the list from `first`; the last one kept, or null.
MotionKey* keepOnly(MotionKey* first, long long kept) {
  MotionKey* last = nullptr;
  MotionKey* key = first;
  for (long long k = 0; k < kept && key != nullptr; ++k) {
    last = key;
    key = key->next;
  }
  if (last != nullptr) last->next = nullptr;
  while (key != nullptr) {
    MotionKey* next = key->next;
    std::free(key);
    key = next;
  }
  return last;
}

// Never more spares than keys in the motions: each would be a record that no copy can use.
void trimSpares() {
  while (spares != nullptr && spareCount > keysInMotions) std::free(takeSpare());
  if (spares == nullptr) spareCount = 0;
}

}  // namespace

MotionKey* takeKeyRecord() {
  MotionKey* key = spares != nullptr ? takeSpare()
                                     : static_cast<MotionKey*>(std::malloc(sizeof(MotionKey)));
  if (key != nullptr) ++keysInMotions;
  return key;
}

void countKeyJoined() { ++keysInMotions; }

void giveBackKeyRecords(MotionKey* first, MotionKey* last, long long count) {
  if (first == nullptr || last == nullptr) return;
  count = std::max(count, 1LL);
  keysInMotions = std::max(keysInMotions - count, 0LL);
  const long long room = std::max(keysInMotions - spareCount, 0LL);
  if (count > room) {
    // Only then is the list walked: what has no room goes back to the heap now, while it is
    // still in the cache.
    last = keepOnly(first, room);
    count = room;
  }
  if (last != nullptr) addSpares(first, last, count);
  trimSpares();
}

void releaseKeyRecord(MotionKey* key) {
  keysInMotions = std::max(keysInMotions - 1, 0LL);
  std::free(key);
  trimSpares();
}

void releaseKeyRecords() {
  while (spares != nullptr) std::free(takeSpare());
  spareCount = 0;
  keysInMotions = 0;
}

long long spareKeyRecords() { return spareCount; }

}  // namespace host
