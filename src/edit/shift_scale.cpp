// Shift and Scale: every key in a frame range moves, marked or not, and keeps its mark and its
// place in the list; the frames after it are repaired where it overtook them.
#include <algorithm>
#include <cmath>
#include <utility>

#include "edit/acted_items.h"
#include "edit/key_order.h"
#include "edit/key_timing.h"
#include "state/frame_arithmetic.h"

namespace {

struct FrameRange {
  int32_t low;
  int32_t high;
};

FrameRange orderedRange(int32_t first, int32_t second) {
  const auto [low, high] = std::minmax(first, second);
  return {low, high};
}

// Moves every key of the range (a key at frame 0 never moves) in each track acted on and its
// followers, except in a track whose last key stands at frame 0, and repairs the frame order
// after it. Both happen in one walk: a key's range test sees its own frame before the repair, as
// in two walks.
template <typename NewFrame>
void moveKeysInRange(EditorState& state, FrameRange range, NewFrame&& newFrame) {
  forEachTrackActedOn(state, [&](int32_t track) {
    Motion* motion = motionOf(state, track);
    if (motion == nullptr || motion->lastKeyFrame == 0) return;
    moveKeysInListOrder(*motion, [&](MotionKey& key) {
      if (key.frame != 0 && range.low <= key.frame && key.frame <= range.high) {
        key.frame = newFrame(key.frame);
      }
    });
  });
}

// The distance from `low` times the factor, in double precision, cut toward zero. It is kept
// within what 64 bits hold before it is cut (a huge factor), and no distance scales to
// something.
int32_t scaledFrame(int32_t frame, int32_t low, double factor) {
  constexpr double kLimit = 9.2e18;  // below 2^63, which a double would round up out of range
  const double distance = static_cast<double>(int64_t{frame} - low);
  const double product =
      distance == 0.0 ? 0.0 : std::clamp(roundedToDouble(distance * factor), -kLimit, kLimit);
  return clampedFrame(int64_t{low} + static_cast<int64_t>(product));
}

}  // namespace

EditOutcome shiftFrameRange(EditorState& state, int32_t low, int32_t high, int32_t by) {
  if (by == 0) return EditOutcome::Unchanged;
  moveKeysInRange(state, orderedRange(low, high),
                  [by](int32_t frame) { return clampedFrame(int64_t{frame} + by); });
  return EditOutcome::Changed;
}

EditOutcome scaleFrameRange(EditorState& state, int32_t low, int32_t high, double factor) {
  if (std::isnan(factor) || factor < 0.0) factor = 1.0;
  const FrameRange range = orderedRange(low, high);
  moveKeysInRange(state, range,
                  [&](int32_t frame) { return scaledFrame(frame, range.low, factor); });
  return EditOutcome::Changed;
}
