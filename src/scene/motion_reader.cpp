#include "scene/motion_reader.h"

#include <algorithm>
#include <cstdlib>

#include "scene/read_reasons.h"
#include "scene/scene_text.h"
#include "state/report.h"

namespace {

// The lines that the key loop passes, counted from the line ends in the blanks it skips (the
// numbers hold none), so that the block's line count needs no walk over its text again. The
// count is exact while every line ends in a feed within one line read; after a longer line
// it is given up, and lineAt walks the lines by the rule.
struct LineTally {
  size_t lineStart;  // where the line being passed begins
  int32_t lines = 0;
  bool exact = true;

  void feedAt(size_t at) {
    if (at < lineStart) return;  // ends a line counted before the key loop
    exact = exact && at - lineStart < kMaxLineLength;
    lineStart = at + 1;
    ++lines;
  }
};

// The first position at or after `pos` that is not white space, as skipSceneSpace gives it,
// with the line ends passed handed to `tally`.
[[gnu::always_inline]] inline size_t skipBlanks(std::string_view text, size_t pos,
                                                LineTally& tally) {
  if (oneSpaceBeforeToken(text, pos)) return pos + 1;
  for (; pos < text.size() && isSceneSpace(text[pos]); ++pos) {
    if (endsLine(text, pos)) tally.feedAt(pos);
  }
  return pos;
}

// The number after the blanks at `pos`, read by `endAt`, with the position moved behind it.
// False when there is none: the key is unreadable then, and the position of no more use.
template <auto endAt, typename Value>
[[gnu::always_inline]] inline bool readNumber(std::string_view text, size_t& pos,
                                              LineTally& tally, Value& value) {
  pos = endAt(text, skipBlanks(text, pos, tally), value);
  return pos != 0;
}

// Fills one key from the text at `pos`: the channel values on one line, then frame, linear,
// tension, continuity and bias. False when a number is missing or unreadable.
bool readKey(std::string_view text, size_t& pos, LineTally& tally, int32_t channelCount,
             MotionKey& key) {
  size_t at = pos;
  for (int32_t i = 0; i < channelCount; ++i) {
    if (!readNumber<decimalEndAt>(text, at, tally, key.values[i])) return false;
  }
  if (!readNumber<integerEndAt>(text, at, tally, key.frame) ||
      !readNumber<integerEndAt>(text, at, tally, key.linear) ||
      !readNumber<decimalEndAt>(text, at, tally, key.tension) ||
      !readNumber<decimalEndAt>(text, at, tally, key.continuity) ||
      !readNumber<decimalEndAt>(text, at, tally, key.bias)) {
    return false;
  }
  pos = at;
  return true;
}

}  // namespace

bool readMotion(EditorState& state, SceneSource& source, int32_t itemIndex) {
  SceneItem& item = state.scene.items[itemIndex];
  int32_t info = 0;
  Motion* motion = state.envelopes->newMotion(&info);
  if (!motion) return reportFailure(state, kMsgReadFailed);
  // Held by the item at once, so that the teardown frees it whatever happens below.
  item.motion = motion;

  int32_t channelCount = 0;
  int32_t keyCount = 0;
  if (!source.readInteger(channelCount) || channelCount < 0 || channelCount > KL_MAX_CHANNELS ||
      !source.readInteger(keyCount)) {
    return refuseUnreadableBlock(state, item.motionLine);
  }
  motion->channelCount = channelCount;

  const std::string_view text = source.text();
  size_t pos = source.position();
  // The lines up to the key count's are counted by lineAt, the key lines by the loop.
  if (keyCount > 0) source.lineAt(pos);
  LineTally tally{source.nextLineToCount()};
  int32_t lastFrame = 0;
  for (int32_t k = 0; k < keyCount; ++k) {
    // Zero-filled: the mark after the channels and the unused places hold 0.0.
    auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
    if (!key) return reportFailure(state, kMsgReadFailed);
    if (!readKey(text, pos, tally, channelCount, *key)) {
      std::free(key);  // never handed over: still ours
      return refuseUnreadableBlock(state, item.motionLine);
    }
    // insertKey puts a key after every key of lower or equal frame, so the list's last key
    // holds the highest frame: in a file whose keys are out of order that is not the last read.
    lastFrame = k == 0 ? key->frame : std::max(lastFrame, key->frame);
    state.envelopes->insertKey(motion, key);
  }
  motion->lastKeyFrame = lastFrame;
  source.moveTo(pos);
  if (keyCount > 0 && tally.exact) source.countedLines(tally.lineStart, tally.lines);

  std::string_view word;
  int32_t endBehavior = 0;
  if (!source.readWord(word) || !source.readInteger(endBehavior)) {
    return refuseUnreadableBlock(state, item.motionLine);
  }
  motion->endBehavior = endBehavior;
  item.motionLineCount = source.lineAt(source.position() - 1) - item.motionLine + 1;
  source.skipSpace();
  return true;
}
