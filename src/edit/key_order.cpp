/*
 * Runs the shared walk without moving keys: frames 5, 3, 9 become 5, 6, 9.
 */
#include "edit/key_order.h"

#include "edit/key_timing.h"

void repairKeyOrder(Motion& motion) {
  moveKeysInListOrder(motion, [](MotionKey&) {});
}
