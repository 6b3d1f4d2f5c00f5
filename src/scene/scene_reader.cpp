#include "scene/scene_reader.h"

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "state/report.h"
#include "scene/envelope_header.h"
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
    // An envelope's header is no start line, whatever its word begins with.
    const std::string_view line = source.readLineForKeywords(start);
    if (itemKindStartedBy(line) && envelopeWordOf(line).empty()) ++starts;
  }
  return starts < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(starts + 1) : -1;
}

// Every track, one for each item's motion; the envelopes' tracks are added as they are read.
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

// Whether the line that begins at `start` holds only white space, to its line break or the end
// of the text.
bool blankLineAt(std::string_view text, size_t start) {
  size_t at = start;
  while (at < text.size() && isSceneSpace(text[at]) && !endsLine(text, at)) ++at;
  return at == text.size() || endsLine(text, at);
}

// Whether the white space that ends just before `pos`, after a block, holds a whole line of
// white space: a second line end in it.
bool blankLineBefore(std::string_view text, size_t pos) {
  int ends = 0;
  for (size_t at = pos; at > 0 && isSceneSpace(text[at - 1]); --at) {
    if (endsLine(text, at - 1) && ++ends == 2) return true;
  }
  return false;
}

// The main pass: items in the order of their motion headers, each with its motion, and the
// envelopes in file order, each with the item whose section holds it. An item's section runs
// from its start line (or the "ShowCamera" line, or the "CameraMotion" header without one)
// through its motion block to the first line of only white space, the next start line or the
// next "ShowCamera" line.
class MainPass {
 public:
  MainPass(EditorState& state, SceneSource& source)
      : state_(state), source_(source), capacity_(state.scene.trackCount) {}

  bool run() {
    while (!source_.atEnd()) {
      size_t start = 0;
      const std::string_view line = source_.readLineForKeywords(start);
      if (line.empty()) continue;  // a later piece of a long line
      if (const std::string_view word = envelopeHeaderWord(line, start); !word.empty()) {
        if (!readEnvelope(word, start, sectionOwner())) return false;
      } else if (const ItemKind* kind = itemKindStartedBy(line)) {
        openSection();
        if (!readItem(*kind)) return false;
      } else if (line.starts_with(kCameraKind.showWord)) {
        openSection();
        if (SceneItem* item = nextItem()) readIntegerWord(line, 3, item->colour);
      } else if (line.starts_with(kCameraKind.motionHeader)) {
        if (SceneItem* item = nextItem()) item->itemType = kCameraKind.itemType;
        if (!readBlock(start)) return false;
      } else if (section_ == Section::AfterBlock && isSceneSpace(line.front()) &&
                 blankLineAt(source_.text(), start)) {
        section_ = Section::None;
      }
    }
    // An item without a motion would break every later step.
    if (next_ < state_.scene.itemCount) return refuseItemWithoutMotion(state_);
    // The camera's kind is known only at its header, after the envelopes ahead of it.
    for (int32_t t = state_.scene.itemCount; t < state_.scene.trackCount; ++t) {
      SceneItem& track = state_.scene.items[t];
      if (track.owner >= 0) track.itemType = state_.scene.items[track.owner].itemType;
    }
    return true;
  }

 private:
  // Where the pass stands towards the sections: in none, in an item's before its motion
  // block, or in an item's after its block.
  enum class Section { None, BeforeBlock, AfterBlock };

  // The item that the next motion header belongs to; null when the count pass found no room.
  SceneItem* nextItem() {
    return next_ < state_.scene.itemCount ? &state_.scene.items[next_] : nullptr;
  }

  // The section of the item whose motion block comes next begins.
  void openSection() {
    section_ = next_ < state_.scene.itemCount ? Section::BeforeBlock : Section::None;
  }

  // The item whose section the pass is in, or -1 outside every section: before its block the
  // item whose block comes next, after it the item whose block was read last.
  int32_t sectionOwner() const {
    switch (section_) {
      case Section::BeforeBlock: return next_;
      case Section::AfterBlock: return next_ - 1;
      case Section::None: break;
    }
    return -1;
  }

  // The envelope's word when the line read is an envelope header; empty otherwise. A line read
  // is one only when it is a whole line from its first character: not the rest of a line that
  // a block ended in, nor one cut at 255 characters.
  std::string_view envelopeHeaderWord(std::string_view line, size_t start) const {
    if (source_.inLongLine()) return {};
    const std::string_view word = envelopeWordOf(line);
    if (word.empty() || (start != 0 && !endsLine(source_.text(), start - 1))) return {};
    return word;
  }

  // From an item's start line on to its motion header and through its block, with the
  // envelopes on the way, which are the item's.
  bool readItem(const ItemKind& kind) {
    if (SceneItem* item = nextItem()) item->itemType = kind.itemType;
    size_t start = 0;
    for (;;) {
      if (source_.atEnd()) {
        reportError(state_, kind.endedReport);
        return reportFailure(state_, kMsgReadFailed);
      }
      const std::string_view line = source_.readLineForKeywords(start);
      if (line.empty()) continue;
      if (const std::string_view word = envelopeHeaderWord(line, start); !word.empty()) {
        if (!readEnvelope(word, start, nextItem() ? next_ : -1)) return false;
      } else if (line.starts_with(kind.motionHeader)) {
        return readBlock(start);
      } else if (line.starts_with(kind.showWord)) {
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
    section_ = Section::AfterBlock;
    ++next_;
    endSectionAtBlankLine();
    return true;
  }

  // The envelope block of the header with `word` that begins at `headerStart`, as a track of
  // `owner` (an item index), or of the scene for -1.
  bool readEnvelope(std::string_view word, size_t headerStart, int32_t owner) {
    const int32_t headerLine = source_.lineAt(headerStart);
    if (!addTrack()) return reportFailure(state_, kMsgNoMemory);
    const int32_t track = state_.scene.trackCount - 1;
    SceneItem& envelope = state_.scene.items[track];
    envelope.trackKind = owner >= 0 ? TrackKind::ItemEnvelope : TrackKind::SceneEnvelope;
    envelope.owner = owner;
    const size_t length = std::min(word.size(), sizeof envelope.word - 1);
    std::memcpy(envelope.word, word.data(), length);
    std::memcpy(envelope.name, word.data(), length);  // the item list indents it
    envelope.motionLine = headerLine;
    if (!readMotion(state_, source_, track)) return false;
    endSectionAtBlankLine();
    return true;
  }

  // A line of only white space that the read after a block passed over ends the section of
  // an item whose block has been read.
  void endSectionAtBlankLine() {
    if (section_ == Section::AfterBlock &&
        blankLineBefore(source_.text(), source_.position())) {
      section_ = Section::None;
    }
  }

  // One more track at the end of the arrays, zero-filled as all their room is; the arrays grow
  // by the envelopes read so far, so that a scene of many envelopes is not copied for each.
  // False when memory ran out; the arrays then hold what they held.
  bool addTrack() {
    SceneDocument& scene = state_.scene;
    if (scene.trackCount == capacity_) {
      const int32_t envelopes = scene.trackCount - scene.itemCount;
      const int32_t room = std::max<int32_t>(8, envelopes);
      if (capacity_ > std::numeric_limits<int32_t>::max() - room) return false;
      const int32_t capacity = capacity_ + room;
      if (!grow(scene.items, capacity) || !grow(scene.itemSelected, capacity) ||
          !grow(scene.rowOrder, capacity)) {
        return false;
      }
      capacity_ = capacity;
    }
    ++scene.trackCount;
    return true;
  }

  // `array` with room for `capacity` entries, those beyond capacity_ zero-filled.
  template <typename Entry>
  bool grow(Entry*& array, int32_t capacity) {
    void* grown = std::realloc(array, static_cast<size_t>(capacity) * sizeof(Entry));
    if (!grown) return false;
    array = static_cast<Entry*>(grown);
    std::memset(static_cast<void*>(array + capacity_), 0,
                static_cast<size_t>(capacity - capacity_) * sizeof(Entry));
    return true;
  }

  EditorState& state_;
  SceneSource& source_;
  int32_t next_ = 0;
  int32_t capacity_;  // the tracks that the arrays have room for
  Section section_ = Section::None;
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
