#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "state/report.h"
#include "scene/scene_writer.h"
#include "platform/file_identity.h"
#include "platform/replacing_file.h"
#include "scene/item_kinds.h"
#include "scene/scene_write_blocks.h"
#include "scene/scene_write_buffer.h"
#include "scene/scene_source.h"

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

// Copies the source line by line, with the frame range lines and every motion block made anew.
// A block is replaced by exactly the lines that the reader found it to take. False when the
// file no longer has the item's header there, or ends before a block that the reader found:
// it has changed since it was read (or could not be read through) and nothing of it can be
// trusted.
bool copyScene(const EditorState& state, SceneSource& source, SceneWriteBuffer& out) {
  NumberedLines lines(source);
  int32_t next = 0;  // the next item whose block is to be replaced
  std::string_view line;
  bool piece = false;
  while (lines.next(line, piece)) {
    if (piece) {
      out.text(line);
    } else if (line.starts_with("FirstFrame")) {
      writeFrameLine(out, "FirstFrame", state.scene.firstFrame);
    } else if (line.starts_with("LastFrame")) {
      writeFrameLine(out, "LastFrame", state.scene.lastFrame);
    } else if (next < state.scene.itemCount &&
               lines.lineNumber() == state.scene.items[next].motionLine) {
      const SceneItem& item = state.scene.items[next];
      const ItemKind* kind = itemKindOf(item.itemType);
      if (!kind || !line.starts_with(kind->motionHeader) ||
          !lines.skip(item.motionLineCount - 1)) {
        return false;
      }
      writeMotionBlock(out, kind->motionHeader, *item.motion);
      ++next;
    } else {
      out.text(line);
    }
  }
  // Items without a block have line 0 and stand at the end of the list.
  return next >= state.scene.itemCount || state.scene.items[next].motionLine == 0;
}

// The first line break of the text ends in CR LF.
bool crLfLines(std::string_view text) {
  const size_t firstBreak = text.find('\n');
  return firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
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
  // The lines that the writer makes end as the source's lines do, so that a saved file never
  // mixes two kinds of line break. (On Windows the source shows no CR before an LF, as the
  // reader saw it, and the text-mode file writes every line break as CR LF.)
  const bool crLf = crLfLines(sourceText.text());
  ReplacingFile file;
  SceneWriteBuffer out(file, crLf ? "\r\n" : "\n");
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
