// Motions and their keys as the envelope handler keeps them. Keys come from the module's
// std::malloc/std::calloc; the handler releases them with std::free, after keeping some for
// its own copies (envelope/key_records.h).
#pragma once

#include <cstdint>

#include "hostapi/envelope_handler.h"

namespace host {

// A new motion: 9 channels, no keys, lastKeyFrame 0, endBehavior 1. Null when refused.
Motion* newMotion(int32_t* info);
// Releases the motion and every key in it. Null: nothing.
void freeMotion(Motion* motion);
// `target` becomes a copy of `source`, keys and fields. 0 when copied; otherwise `target` is
// left as it was.
int32_t copyMotion(const Motion* source, Motion* target);
// Links `key` in after every key of lower or equal frame and counts it. In constant time when
// it goes last; otherwise its place is looked for forwards from the key linked in last into
// this motion when `key`'s frame is not below that key's, else backwards from the last key.
void insertKey(Motion* motion, MotionKey* key);
// Unlinks `key` from its motion and releases it; keyCount stays as it is.
void removeKey(MotionKey* key);
// After a key's frame changed: puts it back after every other key of lower or equal frame.
void moveKeyToItsFrame(Motion* motion, MotionKey* key);

// The motion's last key, or null without keys.
MotionKey* lastKeyOf(Motion* motion);

// How many times newMotion has been called in this process (the count that refusals use).
long long newMotionCalls();
// The same for copyMotion.
long long copyMotionCalls();
// How many keys insertKey and moveKeyToItsFrame have stepped past in this process looking for
// places, for the tests that hold those walks to their length.
long long keysWalked();

}  // namespace host
