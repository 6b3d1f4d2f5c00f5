// Feeds any bytes to the scene reader as a scene file's text, and checks what a successful read
// promises: every item has its motion and a place in the display order, and every motion's
// keys are linked in frame order with their count right.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz_host.h"
#include "scene/scene_reader.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

void checkMotion(const Motion& motion) {
  require(motion.channelCount >= 0 && motion.channelCount <= KL_MAX_CHANNELS);
  int32_t count = 0;
  const MotionKey* previous = nullptr;
  for (const MotionKey* key = motion.firstKey; key; key = key->next) {
    require(key->prev == previous);
    require(!previous || previous->frame <= key->frame);
    require(key->values[motion.channelCount] == 0.0);
    previous = key;
    ++count;
  }
  require(count == motion.keyCount);
}

void checkRead(const EditorState& state) {
  require(state.scene.itemCount >= 1);
  std::vector<bool> seen(static_cast<size_t>(state.scene.trackCount), false);
  int32_t lastLine = 0;
  for (int32_t r = 0; r < state.scene.trackCount; ++r) {
    const int32_t i = state.scene.rowOrder[r];
    require(i >= 0 && i < state.scene.trackCount && !seen[i]);
    seen[i] = true;
    require(state.scene.items[i].row == r);
  }
  for (int32_t i = 0; i < state.scene.itemCount; ++i) {
    const SceneItem& item = state.scene.items[i];
    require(item.motion != nullptr);
    require(item.motionLine > lastLine && item.motionLineCount >= 1);
    lastLine = item.motionLine;
    require(item.name[kNameSize - 1] == '\0');
    checkMotion(*item.motion);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EditorState state;
  fuzz_host::begin(state, text);
  if (readSceneText(state, text)) checkRead(state);
  fuzz_host::end(state);
  return 0;
}
