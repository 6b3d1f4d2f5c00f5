#include "scene/motion_reader.h"

#include <algorithm>
#include <cstdlib>

#include "state/report.h"

namespace {

// Fills one key from the file: the channel values on one line, then frame, linear, tension,
// continuity and bias. False when a number is missing or unreadable.
bool readKey(SceneSource& source, int32_t channelCount, MotionKey& key) {
  const std::string_view text = source.text();
  size_t pos = source.position();
  for (int32_t i = 0; i < channelCount; ++i) {
    if (!readSceneDecimal(text, pos, key.values[i])) return false;
  }
  if (!readSceneInteger(text, pos, key.frame) || !readSceneInteger(text, pos, key.linear)) {
    return false;
  }
  for (double* spline : {&key.tension, &key.continuity, &key.bias}) {
    if (!readSceneDecimal(text, pos, *spline)) return false;
  }
  source.moveTo(pos);
  return true;
}

}  // namespace

bool readMotion(EditorState& state, SceneSource& source, int32_t itemIndex) {
  SceneItem& item = state.items[itemIndex];
  int32_t info = 0;
  Motion* motion = state.envelopes->newMotion(&info);
  if (!motion) return reportFailure(state, kMsgReadFailed);
  // Held by the item at once, so that the teardown frees it whatever happens below.
  item.motion = motion;

  int32_t channelCount = 0;
  int32_t keyCount = 0;
  if (!source.readInteger(channelCount) || channelCount < 0 || channelCount > KL_MAX_CHANNELS ||
      !source.readInteger(keyCount)) {
    return reportFailure(state, kMsgReadFailed);
  }
  motion->channelCount = channelCount;

  int32_t lastFrame = 0;
  for (int32_t k = 0; k < keyCount; ++k) {
    // Zero-filled: the mark after the channels and the unused places hold 0.0.
    auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
    if (!key) return reportFailure(state, kMsgReadFailed);
    if (!readKey(source, channelCount, *key)) {
      std::free(key);  // never handed over: still ours
      return reportFailure(state, kMsgReadFailed);
    }
    // insertKey puts a key after every key of lower or equal frame, so the list's last key
    // holds the highest frame: in a file whose keys are out of order that is not the last read.
    lastFrame = k == 0 ? key->frame : std::max(lastFrame, key->frame);
    state.envelopes->insertKey(motion, key);
  }
  motion->lastKeyFrame = lastFrame;

  std::string_view word;
  int32_t endBehavior = 0;
  if (!source.readWord(word) || !source.readInteger(endBehavior)) {
    return reportFailure(state, kMsgReadFailed);
  }
  motion->endBehavior = endBehavior;
  item.motionLineCount = source.lineAt(source.position() - 1) - item.motionLine + 1;
  source.skipSpace();
  return true;
}
