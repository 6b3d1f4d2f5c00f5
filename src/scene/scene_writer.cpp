#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "state/report.h"
#include "scene/scene_writer.h"
#include "platform/file_identity.h"
#include "platform/replacing_file.h"
#include "scene/envelope_header.h"
#include "scene/item_kinds.h"
#include "scene/scene_write_blocks.h"
#include "scene/scene_write_buffer.h"
#include "scene/scene_source.h"
#include "scene/scene_text.h"

namespace {

// The source's lines as the reader numbered them: 1 is the first.
class NumberedLines {
 public:
  explicit NumberedLines(SceneSource& source) : source_(source) {}

  // The next line, valid until the next call; false at the end of the text. `piece` tells
  // whether it goes on with a line longer than one line read, and so never begins with a
  // keyword.
  bool next(std::string_view& line, bool& piece) {
    if (source_.atEnd()) return false;
    piece = source_.inLongLine();
    size_t start = 0;
    line = source_.readLine(start);
    ++lineNumber_;
    return true;
  }
  int32_t lineNumber() const { return lineNumber_; }

  // Passes over `count` lines; false when the text ends first.
  bool skip(int32_t count) {
    if (count <= 0) return true;
    const int64_t skipped = source_.skipLines(count);
    lineNumber_ += static_cast<int32_t>(skipped);
    return skipped == count;
  }

 private:
  SceneSource& source_;
  int32_t lineNumber_ = 0;
};

// The line break of the text's first line; a line feed when it has none.
std::string_view firstLineBreak(std::string_view text) {
  const std::string_view firstLine = text.substr(0, lineLength(text.data(), text.size()));
  const std::string_view lineBreak = lineBreakOf(firstLine);
  return lineBreak.empty() ? std::string_view("\n") : lineBreak;
}

std::string_view envelopeWord(const SceneItem& track) {
  return {track.word, strnlen(track.word, sizeof track.word)};
}

// The header of the block that the track at `track` stands for: its first word and what
// follows it. Empty when the source line no longer begins with it, so that the file has
// changed since it was read.
struct BlockHeader {
  std::string_view word;
  std::string_view tail;
};
BlockHeader headerOf(const SceneItem& track, std::string_view line) {
  if (track.trackKind == TrackKind::ItemMotion) {
    const ItemKind* kind = itemKindOf(track.itemType);
    if (!kind || !line.starts_with(kind->motionHeader)) return {};
    return {kind->motionHeader, " (unnamed)"};
  }
  const std::string_view word = envelopeWord(track);
  if (word.empty() || !line.starts_with(word) ||
      !line.substr(word.size()).starts_with(kEnvelopeMark)) {
    return {};
  }
  return {word, kEnvelopeMark};
}

// Copies the source line by line, with the frame range lines and every block, motion or
// envelope, made anew where it stood: the items' and the envelopes' blocks, each in the order of
// their tracks, meet in the order of their lines. A block is replaced by exactly the lines that
// the reader found it to take. False when the file no longer has the track's header there, or
// ends before a block that the reader found: it has changed since it was read (or could not be
// read through) and nothing of it can be trusted.
// Each line made ends as the source line that it stands for does (every line of a block as
// the block's EndBehavior line), so that in a file of mixed line breaks none joins the line
// after it; a source line without a break (the text's last) gives the first line's break.
bool copyScene(const EditorState& state, SceneSource& source, SceneWriteBuffer& out) {
  const SceneDocument& scene = state.scene;
  const std::string_view text = source.text();
  const std::string_view fallback = firstLineBreak(text);
  const auto endLinesAs = [&](std::string_view sourceLine) {
    const std::string_view lineBreak = lineBreakOf(sourceLine);
    out.endLinesWith(lineBreak.empty() ? fallback : lineBreak);
  };
  NumberedLines lines(source);
  int32_t next = 0;                         // the next item whose block is to be replaced
  int32_t nextEnvelope = scene.itemCount;  // and the next envelope's
  const auto blockAt = [&](int32_t lineNumber) -> int32_t* {
    if (next < scene.itemCount && lineNumber == scene.items[next].motionLine) return &next;
    if (nextEnvelope < scene.trackCount && lineNumber == scene.items[nextEnvelope].motionLine)
      return &nextEnvelope;
    return nullptr;
  };
  std::string_view line;
  bool piece = false;
  while (lines.next(line, piece)) {
    if (piece) {
      out.text(line);
    } else if (line.starts_with("FirstFrame")) {
      endLinesAs(line);
      writeFrameLine(out, "FirstFrame", scene.firstFrame);
    } else if (line.starts_with("LastFrame")) {
      endLinesAs(line);
      writeFrameLine(out, "LastFrame", scene.lastFrame);
    } else if (int32_t* track = blockAt(lines.lineNumber())) {
      const SceneItem& item = scene.items[*track];
      const BlockHeader header = headerOf(item, line);
      if (header.word.empty() || !lines.skip(item.motionLineCount - 1)) return false;
      // The block's last line, its EndBehavior line, ends where the lines passed end.
      const size_t blockEnd = source.position();
      const size_t lastTwo = std::min<size_t>(blockEnd, 2);
      endLinesAs(text.substr(blockEnd - lastTwo, lastTwo));
      writeMotionBlock(out, header.word, header.tail, *item.motion);
      ++*track;
    } else {
      out.text(line);
    }
  }
  // Items without a block have line 0 and stand at the end of the list; every envelope the
  // reader found has its block.
  return (next >= scene.itemCount || scene.items[next].motionLine == 0) &&
         nextEnvelope >= scene.trackCount;
}

// Each motion's keys hold its channels and the mark after them; a motion that claims more
// channels than a key has places for cannot be written from its keys.
bool channelsFitTheKeys(const EditorState& state) {
  for (int32_t i = 0; i < state.scene.trackCount; ++i) {
    const Motion* motion = state.scene.items[i].motion;
    if (motion && (motion->channelCount < 0 || motion->channelCount > KL_MAX_CHANNELS)) {
      return false;
    }
  }
  return true;
}

bool savePathGiven(const char* savePath) {
  return savePath[0] != '\0' && std::strcmp(savePath, kNoPathText) != 0;
}

// Writes the new scene file from the source. False when it has reported why not; a file that
// cannot be opened or written is named as typed, so that the user sees which one it was.
bool writeSavedScene(const EditorState& state) {
  if (!channelsFitTheKeys(state))
    return reportFailure(state, kMsgWriteFailed, state.scene.savePath);
  // The source is read now, as it is at the time of writing, and its bytes once.
  SceneFileText sourceText;
  if (!sourceText.open(state.scene.scenePath)) {
    return reportNotOpened(state, sourceText, state.scene.scenePath);
  }
  SceneSource source(sourceText.text());
  // The lines that the writer makes end as the source's lines do (copyScene). On Windows the
  // source shows no CR before an LF, as the reader saw it, and the text-mode file writes every
  // line feed as CR LF.
  ReplacingFile file;
  SceneWriteBuffer out(file, "\n");
  if (!out.ready()) return reportFailure(state, kMsgNoMemory);
  if (!file.create(state.scene.savePath))
    return reportFailure(state, kMsgOpenFailed, state.scene.savePath);
  if (!copyScene(state, source, out)) return reportFailure(state, kMsgReadFailed);
  if (!out.finish() || !file.commit()) {
    return reportFailure(state, kMsgWriteFailed, state.scene.savePath);
  }
  return true;
}

}  // namespace

SaveOutcome saveEditedScene(EditorState& state) {
  if (!savePathGiven(state.scene.savePath)) {
    reportError(state, kMsgNoSavePath);
    return SceneNotWritten;
  }
  // Another string for the source file (a relative form, a link) is the source file too:
  // writing there would destroy the scene being copied.
  if (std::strcmp(state.scene.savePath, state.scene.scenePath) == 0 ||
      sameExistingFile(state.scene.savePath, state.scene.scenePath)) {
    reportError(state, kMsgSameFile);
    return SceneNotWritten;
  }
  if (!writeSavedScene(state)) return SceneNotWritten;
  if (!loadSceneInHost(state, state.scene.savePath)) {
    reportError(state, kMsgReadFailed);
    return SceneNotLoaded;
  }
  return SceneSaved;
}
