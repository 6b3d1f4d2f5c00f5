// A motion's keys by their 1-based place along the list.
#pragma once

#include "hostapi/envelope_handler.h"

namespace host {

int keyCountOf(const Motion& motion);
// The key at `place` (from 1), or null when there is none there.
MotionKey* keyAtPlace(const Motion& motion, int place);
// The place of `key` (from 1), or 0 when it is not in the motion.
int placeOfKey(const Motion& motion, const MotionKey* key);

}  // namespace host
