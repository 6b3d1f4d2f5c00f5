// The frame order of a motion after its keys were moved where they stand in the list.
#include "edit/frame_arithmetic.h"
#include "edit/key_timing.h"

void repairKeyOrder(Motion& motion) {
  const MotionKey* last = motion.firstKey;
  if (last == nullptr) {
    motion.lastKeyFrame = 0;
    return;
  }
  for (MotionKey* key = last->next; key != nullptr; key = key->next) {
    if (last->frame > key->frame) key->frame = clampedFrame(int64_t{last->frame} + 1);
    last = key;
  }
  motion.lastKeyFrame = last->frame;
}
