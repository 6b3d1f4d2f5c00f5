// Feeds any bytes to the scene reader as a scene file's text, and checks what a successful read
// promises: every item has its motion and a place in the display order, and every motion's
// keys are linked in frame order with their count right; every envelope's track names its
// owner and stands in file order; and each block's header line is the one that a count of lines
// by the line rule gives.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "fuzz_host.h"
#include "scene/envelope_header.h"
#include "scene/item_kinds.h"
#include "scene/scene_reader.h"
#include "scene/scene_text.h"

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

// Where every line of `text` by the line rule begins, line 1 first, and the text's end.
std::vector<size_t> lineStartsOf(std::string_view text) {
  std::vector<size_t> starts;
  for (size_t at = 0; at < text.size(); at += lineLength(text.data() + at, text.size() - at)) {
    starts.push_back(at);
  }
  starts.push_back(text.size());
  return starts;
}

// The reader's line numbers, kept as it goes and partly by quick walks over many lines, agree
// with a count of one line at a time: each header begins on its item's line (at its start, or
// in the rest of a line that a block ended in).
void checkHeaderLines(const EditorState& state, std::string_view text) {
  const std::vector<size_t> starts = lineStartsOf(text);
  for (int32_t i = 0; i < state.scene.itemCount; ++i) {
    const SceneItem& item = state.scene.items[i];
    const ItemKind* kind = itemKindOf(item.itemType);
    require(kind != nullptr && static_cast<size_t>(item.motionLine) < starts.size());
    const size_t lineStart = starts[static_cast<size_t>(item.motionLine - 1)];
    require(text.find(kind->motionHeader, lineStart) < starts[static_cast<size_t>(item.motionLine)]);
  }
  // An envelope's header is a whole line of its own.
  for (int32_t t = state.scene.itemCount; t < state.scene.trackCount; ++t) {
    const SceneItem& track = state.scene.items[t];
    require(track.motionLine >= 1 && static_cast<size_t>(track.motionLine) < starts.size());
    const size_t lineStart = starts[static_cast<size_t>(track.motionLine - 1)];
    const std::string_view line =
        text.substr(lineStart, starts[static_cast<size_t>(track.motionLine)] - lineStart);
    const std::string_view word = envelopeWordOf(line);
    const std::string_view name(track.name);
    require(!word.empty() && std::string_view(track.word) == word && name.ends_with(word) &&
            name.find_first_not_of(' ') == name.size() - word.size());
  }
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
  for (int32_t t = state.scene.itemCount; t < state.scene.trackCount; ++t) {
    const SceneItem& track = state.scene.items[t];
    require(track.motion != nullptr && track.motionLineCount >= 1 && track.itemId == 0);
    const int32_t lineBefore = t > state.scene.itemCount ? state.scene.items[t - 1].motionLine : 0;
    require(track.motionLine > lineBefore);
    if (track.trackKind == TrackKind::ItemEnvelope) {
      require(track.owner >= 0 && track.owner < state.scene.itemCount);
      require(track.itemType == state.scene.items[track.owner].itemType);
    } else {
      require(track.trackKind == TrackKind::SceneEnvelope && track.owner == -1);
      require(track.itemType == 0);
    }
    checkMotion(*track.motion);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  EditorState state;
  fuzz_host::begin(state, text);
  if (readSceneText(state, text)) {
    checkRead(state);
    checkHeaderLines(state, text);
  }
  fuzz_host::end(state);
  return 0;
}
