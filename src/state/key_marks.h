// Whether a key is marked: the place after its motion's channels holds exactly 1.0.
#pragma once

#include "hostapi/envelope_handler.h"

inline bool isKeyMarked(const Motion& motion, const MotionKey& key) {
  const int32_t markPlace = motion.channelCount;
  if (markPlace < 0 || markPlace >= KL_KEY_VALUE_PLACES) return false;
  return key.values[markPlace] == 1.0;
}

// Marks or unmarks a key: its mark place gets exactly 1.0 or 0.0.
inline void setKeyMark(const Motion& motion, MotionKey& key, bool marked) {
  const int32_t markPlace = motion.channelCount;
  if (markPlace < 0 || markPlace >= KL_KEY_VALUE_PLACES) return;
  key.values[markPlace] = marked ? 1.0 : 0.0;
}
