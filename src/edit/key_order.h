// Keys moved where they stand in their motion's list, with the frame order kept along it.
#pragma once

#include "state/editor_state.h"
#include "state/frame_arithmetic.h"

// Walks the motion's keys once: `move` may change each key's frame, then a key that now
// stands before the key ahead of it in the list (as already repaired) is put on the frame right
// after that key; equal frames stay. lastKeyFrame becomes the last key's frame, 0 without keys.
template <typename Move>
void moveKeysInListOrder(Motion& motion, Move&& move) {
  const MotionKey* previous = nullptr;
  for (MotionKey* key = motion.firstKey; key != nullptr; key = key->next) {
    move(*key);
    if (previous != nullptr && previous->frame > key->frame) {
      key->frame = clampedFrame(int64_t{previous->frame} + 1);
    }
    previous = key;
  }
  motion.lastKeyFrame = previous != nullptr ? previous->frame : 0;
}
