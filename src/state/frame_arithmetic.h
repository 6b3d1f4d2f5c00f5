// Frame arithmetic: done in 64 bits, and clamped to the frame range when stored, so that keys
// pushed past either end stay there in order instead of wrapping to the other end. Frames and
// panel coordinates share the signed 32-bit range, and so does the clamp.
#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <limits>

inline int32_t clampedFrame(int64_t frame) {
  return static_cast<int32_t>(std::clamp<int64_t>(frame, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Spans and slider ranges are rounded one way throughout: cut to tens, then ten more (35 and
// 30 both give 40).
inline int32_t roundedUpToTens(int64_t frames) { return clampedFrame(frames / 10 * 10 + 10); }

// A product or quotient of doubles as a double. Where the arithmetic runs in a wider format
// (x87), the result is rounded to double precision through memory first, so that every build
// cuts the same value to the same frame (10 x 0.7 is 7 in double precision, just below 7 in
// x87's) and maps the same frames to the same pixels and back.
inline double roundedToDouble(double value) {
  if constexpr (FLT_EVAL_METHOD == 0) {
    return value;
  } else {
    volatile double stored = value;
    return stored;
  }
}
