#include "scene/scene_reader.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "state/report.h"
#include "scene/item_kinds.h"
#include "scene/item_list.h"
#include "scene/motion_reader.h"
#include "scene/read_reasons.h"
#include "scene/scene_source.h"
#include "scene/scene_text.h"
#include "scene/scene_tokens.h"

namespace {

// The integer that stands as word `place` (from 1) of a line; `value` keeps what it held when
// the line has no readable integer there.
void readIntegerWord(std::string_view line, int place, int32_t& value) {
  size_t pos = 0;
  std::string_view word;
  for (int i = 1; i < place; ++i) {
    if (!readSceneWord(line, pos, word)) return;
  }
  readSceneInteger(line, pos, value);
}

// The frame lines ahead of the items: two hits of "FirstFrame" or "LastFrame" end the scan.
bool scanFrames(EditorState& state, SceneSource& source) {
  int hits = 0;
  size_t start = 0;
  while (hits < 2) {
    if (source.atEnd()) return false;
    const std::string_view line = source.readLineForKeywords(start);
    if (line.starts_with("FirstFrame")) {
      readIntegerWord(line, 2, state.scene.firstFrame);
      ++hits;
    } else if (line.starts_with("LastFrame")) {
      readIntegerWord(line, 2, state.scene.lastFrame);
      ++hits;
    }
  }
  return true;
}

// The item start lines from here to the end, plus one for the camera; -1 if that many items
// would not fit the item count.
int32_t countItems(SceneSource& source) {
  long long starts = 0;
  size_t start = 0;
  while (!source.atEnd()) {
    // The keys that make up most of a scene are passed over without reading them line by line.
    source.skipLinesNotStartingWith(kStartWordFirsts[0], kStartWordFirsts[1]);
    if (source.atEnd()) break;
    if (itemKindStartedBy(source.readLineForKeywords(start))) ++starts;
  }
  return starts < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(starts + 1) : -1;
}

// Every track, one for each item's motion until envelopes are read.
bool allocateItems(EditorState& state, int32_t count) {
  SceneDocument& scene = state.scene;
  scene.itemCount = count;
  scene.trackCount = count;
  scene.itemSelected = static_cast<int16_t*>(std::calloc(count, sizeof(int16_t)));
  if (!scene.itemSelected) return false;
  scene.items = static_cast<SceneItem*>(std::calloc(count, sizeof(SceneItem)));
  scene.rowOrder = static_cast<int32_t*>(std::calloc(count, sizeof(int32_t)));
  if (!scene.items || !scene.rowOrder) return false;
  for (int32_t i = 0; i < count; ++i) {
    scene.items[i].trackKind = TrackKind::ItemMotion;
    scene.items[i].owner = -1;
  }
  return true;
}

// The main pass: items in the order of their motion headers, each with its motion.
class MainPass {
 public:
  MainPass(EditorState& state, SceneSource& source) : state_(state), source_(source) {}

  bool run() {
    while (!source_.atEnd()) {
      size_t start = 0;
      const std::string_view line = source_.readLineForKeywords(start);
      if (const ItemKind* kind = itemKindStartedBy(line)) {
        if (!readItem(*kind)) return false;
      } else if (line.starts_with(kCameraKind.showWord)) {
        if (SceneItem* item = nextItem()) readIntegerWord(line, 3, item->colour);
      } else if (line.starts_with(kCameraKind.motionHeader)) {
        if (SceneItem* item = nextItem()) item->itemType = kCameraKind.itemType;
        if (!readBlock(start)) return false;
      }
    }
    // An item without a motion would break every later step.
    if (next_ < state_.scene.itemCount) return refuseItemWithoutMotion(state_);
    return true;
  }

 private:
  // The item that the next motion header belongs to; null when the count pass found no room.
  SceneItem* nextItem() {
    return next_ < state_.scene.itemCount ? &state_.scene.items[next_] : nullptr;
  }

  // From an item's start line on to its motion header and through its block.
  bool readItem(const ItemKind& kind) {
    if (SceneItem* item = nextItem()) item->itemType = kind.itemType;
    size_t start = 0;
    for (;;) {
      if (source_.atEnd()) {
        reportError(state_, kind.endedReport);
        return reportFailure(state_, kMsgReadFailed);
      }
      const std::string_view line = source_.readLineForKeywords(start);
      if (line.starts_with(kind.motionHeader)) return readBlock(start);
      if (line.starts_with(kind.showWord)) {
        if (SceneItem* item = nextItem()) readIntegerWord(line, 3, item->colour);
      }
    }
  }

  // The motion block of the header line that begins at `headerStart`.
  bool readBlock(size_t headerStart) {
    const int32_t headerLine = source_.lineAt(headerStart);
    SceneItem* item = nextItem();
    if (!item) return refuseBlockWithoutItem(state_, headerLine);  // more headers than counted
    item->motionLine = headerLine;
    if (!readMotion(state_, source_, next_)) return false;
    ++next_;
    return true;
  }

  EditorState& state_;
  SceneSource& source_;
  int32_t next_ = 0;
};

// The scene files read here have version 1 of the format, whose number follows their first
// word (on their second line); later versions lay a motion out channel by channel, which read
// as this layout would give nonsense. A file with no version there (or none that fits 32 bits)
// is taken as this layout too. The version is only looked at: the frame scan still begins with
// its line.
int32_t formatVersion(const SceneSource& source) {
  const std::string_view ahead = source.rest();
  const std::string_view line = ahead.substr(0, lineLength(ahead.data(), ahead.size()));
  size_t pos = 0;
  int32_t version = 1;
  return readSceneInteger(line, pos, version) ? version : 1;
}

// A later version is refused with its number, so that the user can tell it from a damaged file.
bool refuseFormatVersion(const EditorState& state, int32_t version) {
  char why[80];
  std::snprintf(why, sizeof why, "This scene has format version %ld; only version 1 can be read",
                static_cast<long>(version));
  return reportFailure(state, kMsgReadFailed, why);
}

// Reads the scene in two passes over the text: the frame range and the item count, then the
// items.
bool readScenePasses(EditorState& state, std::string_view text) {
  {
    SceneSource source(text);
    // A byte-order mark that an editor put before the first word is passed over; it stays
    // part of line 1.
    if (text.starts_with(kUtf8ByteOrderMark)) source.moveTo(kUtf8ByteOrderMark.size());
    std::string_view word;
    if (!source.readWord(word) || word != "LWSC") return reportFailure(state, kMsgNotScene);
    source.skipSpace();
    if (source.atEnd()) return refuseNoFrameLines(state);
    const int32_t version = formatVersion(source);
    if (version >= 2) return refuseFormatVersion(state, version);
    if (!scanFrames(state, source)) return refuseNoFrameLines(state);
    const int32_t count = countItems(source);
    if (count < 0 || !allocateItems(state, count)) return reportFailure(state, kMsgNoMemory);
  }
  SceneSource source(text);
  if (!MainPass(state, source).run()) return false;
  buildItemList(state);
  return true;
}

}  // namespace

bool readSceneText(EditorState& state, std::string_view text) {
  return readScenePasses(state, text);
}

bool readSceneFile(EditorState& state, const char* path) {
  // Both passes walk the one text; the file is closed once it is held.
  SceneFileText file;
  if (!file.open(path)) return reportNotOpened(state, file, path);
  return readScenePasses(state, file.text());
}

int32_t readScene(EditorState& state) {
  const bool read = loadSceneInHost(state, state.scene.scenePath)
                        ? readSceneFile(state, state.scene.scenePath)
                        : reportFailure(state, kMsgReadFailed);
  return read ? 1 : 0;
}
