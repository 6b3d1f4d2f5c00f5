#include <cstring>
#include <string>
#include <string_view>

#include "entry/report.h"
#include "entry/stages.h"
#include "platform/file_identity.h"
#include "platform/replacing_file.h"
#include "scene/scene_text.h"
#include "scene/scene_write_blocks.h"
#include "scene/scene_write_buffer.h"

namespace {

enum class CopyResult { Copied, SceneChanged };

// The lines that the writer makes end as the source's first line does, so that a saved file
// never mixes two kinds of line break. (On Windows the loaded text holds no CR before an LF,
// and the text-mode file writes every line break as CR LF.)
std::string_view lineBreakOf(std::string_view source) {
  const size_t end = source.find('\n');
  return end != std::string_view::npos && end > 0 && source[end - 1] == '\r' ? "\r\n" : "\n";
}

// Passes over `count` lines; false when the text ends first.
bool skipLines(LineCursor& lines, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    if (lines.atEnd()) return false;
    lines.nextLine();
  }
  return true;
}

// Copies the source line by line, with the frame range lines and every motion block made anew.
// A block is replaced by exactly the lines that the reader found it to take; when the file no
// longer has the item's header there, or ends before a block that the reader found, it has
// changed since it was read and nothing of it can be trusted.
CopyResult copyScene(EditorState& state, std::string_view source, SceneWriteBuffer& out) {
  LineCursor lines(source);
  int32_t next = 0;  // the next item whose block is to be replaced
  while (!lines.atEnd()) {
    const std::string_view line = lines.nextLine();
    if (line.starts_with("FirstFrame")) {
      writeFrameLine(out, "FirstFrame", state.firstFrame);
    } else if (line.starts_with("LastFrame")) {
      writeFrameLine(out, "LastFrame", state.lastFrame);
    } else if (next < state.itemCount && lines.lineNumber() == state.items[next].motionLine) {
      SceneItem& item = state.items[next];
      const char* keyword = motionHeaderKeyword(item.itemType);
      if (!keyword || !line.starts_with(keyword) || !skipLines(lines, item.motionLineCount - 1)) {
        return CopyResult::SceneChanged;
      }
      item.motion->channelCount = KL_SCENE_CHANNELS;
      writeMotionBlock(out, keyword, *item.motion);
      ++next;
    } else {
      out.text(line);
    }
  }
  // Items without a block have line 0 and stand at the end of the list.
  if (next < state.itemCount && state.items[next].motionLine > 0) return CopyResult::SceneChanged;
  return CopyResult::Copied;
}

bool savePathGiven(const char* savePath) {
  return savePath[0] != '\0' && std::strcmp(savePath, "(none)") != 0;
}

int32_t loadSavedScene(const EditorState& state) {
  const auto* layout = static_cast<const LayoutFunctions*>(state.panels->userData);
  return layout->loadScene(state.savePath, state.savePath);
}

// Writes the new scene file from the loaded source text. False when it has reported why not.
bool writeSavedScene(EditorState& state, std::string_view source) {
  ReplacingFile file;
  SceneWriteBuffer out(file, lineBreakOf(source));
  if (!out.ready()) {
    reportError(state, kMsgNoMemory);
    return false;
  }
  if (!file.create(state.savePath)) {
    reportError(state, kMsgOpenFailed);
    return false;
  }
  if (copyScene(state, source, out) == CopyResult::SceneChanged) {
    reportError(state, kMsgReadFailed);
    return false;
  }
  if (!out.finish() || !file.commit()) {
    reportError(state, kMsgWriteFailed);
    return false;
  }
  return true;
}

}  // namespace

int32_t writeScene(EditorState& state) {
  if (!savePathGiven(state.savePath)) return 0;
  // Another string for the source file (a relative form, a link) is the source file too:
  // writing there would destroy the scene being copied.
  if (std::strcmp(state.savePath, state.scenePath) == 0 ||
      sameExistingFile(state.savePath, state.scenePath)) {
    reportError(state, kMsgSameFile);
    return 0;
  }
  {
    std::string source;
    if (!loadSceneText(state.scenePath, source)) {
      reportError(state, kMsgOpenFailed);
      return 0;
    }
    if (!writeSavedScene(state, source)) return 0;
  }  // the source text is released before the host reads the new file
  if (!loadSavedScene(state)) {
    reportError(state, kMsgReadFailed);
    return 0;
  }
  return 1;
}
