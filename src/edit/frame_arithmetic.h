// Frame arithmetic: done in 64 bits, and clamped to the frame range when stored, so that keys
// pushed past either end stay there in order instead of wrapping to the other end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

inline int32_t clampedFrame(int64_t frame) {
  return static_cast<int32_t>(std::clamp<int64_t>(frame, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}
