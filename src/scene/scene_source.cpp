#include "scene/scene_source.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>

#include "scene/scene_text.h"
#include "scene/text_chunks.h"
#include "state/report.h"

bool SceneFileText::open(const char* path) {
  text_ = {};
  lackedMemory_ = false;
  if (!file_.open(path)) {
    lackedMemory_ = file_.lackedMemory();
    return false;
  }
  const std::string_view bytes = file_.bytes();
#ifdef _WIN32
  folded_.reset();
  if (bytes.find("\r\n") != std::string_view::npos) {
    folded_.reset(new (std::nothrow) char[bytes.size()]);
    lackedMemory_ = !folded_;
    if (!folded_) return false;
    size_t kept = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
      folded_[kept++] = bytes[i];
    }
    text_ = std::string_view(folded_.get(), kept);
    return true;
  }
#endif
  text_ = bytes;
  return true;
}

bool reportNotOpened(const EditorState& state, const SceneFileText& file, const char* path) {
  return file.lackedMemory() ? reportFailure(state, kMsgNoMemory)
                             : reportFailure(state, kMsgOpenFailed, path);
}

namespace {

// Whole lines passed by a quick walk, and the line start after them.
struct PassedLines {
  size_t next;
  int64_t count;
};

// Where the line after the last line end before `at` begins; there is one.
size_t afterLastLineEnd(std::string_view text, size_t at) {
  do {
    --at;
  } while (!endsLine(text, at));
  return at + 1;
}

// Walks from the line start `start` over the chunks of text that lie before `limit` (and
// before the text's last character, which a chunk's look ahead needs) and that `endsIn` finds
// passable, while the line ends in them come to at most `maxLines`, and gives the lines that
// end in the chunks walked. The line after each end starts a line read, so each end counts one
// line as long as no line is longer than one line read takes (255 characters): the walk stops
// before a third chunk without an end in a row, where one could be. The lines after the last
// end are left to line reads.
template <typename EndsIn>
PassedLines passLinesQuickly(std::string_view text, size_t start, size_t limit,
                             int64_t maxLines, EndsIn endsIn) {
  static_assert(3 * kTextChunk + kTextChunk - 1 <= kMaxLineLength);
  size_t at = start;
  int64_t ends = 0;
  int chunksWithoutEnd = 0;
  while (limit - at > kTextChunk) {
    const unsigned inChunk = endsIn(text.data() + at);
    if (inChunk == kHoldsEither || ends + inChunk > maxLines) break;
    chunksWithoutEnd = inChunk == 0 ? chunksWithoutEnd + 1 : 0;
    if (chunksWithoutEnd == 3) break;
    ends += inChunk;
    at += kTextChunk;
  }
  if (ends == 0) return {start, 0};
  return {afterLastLineEnd(text, at), ends};
}

}  // namespace

int64_t SceneSource::skipLines(int64_t count) {
  const PassedLines passed =
      passLinesQuickly(text_, position_, text_.size(), count, lineEndsIn);
  if (passed.count > 0) moveTo(passed.next);  // a line start after a line break
  int64_t skipped = passed.count;
  for (size_t start = 0; skipped < count && !atEnd(); ++skipped) readLine(start);
  return skipped;
}

void SceneSource::skipLinesNotStartingWith(char a, char b) {
  const PassedLines passed =
      passLinesQuickly(text_, position_, text_.size(), INT64_MAX, [a, b](const char* at) {
        return lineEndsInChunkWithout(at, a, b);
      });
  if (passed.count > 0) moveTo(passed.next);  // a line start after a line break
}

int32_t SceneSource::lineAt(size_t offset) {
  if (lineOffset_ <= offset && lineOffset_ < text_.size()) {
    const PassedLines passed = passLinesQuickly(
        text_, lineOffset_, std::min(offset, text_.size()), INT64_MAX, lineEndsIn);
    lineOffset_ = passed.next;
    lineNumber_ += static_cast<int32_t>(passed.count);
  }
  while (lineOffset_ <= offset && lineOffset_ < text_.size()) {
    lineOffset_ += lineLength(text_.data() + lineOffset_, text_.size() - lineOffset_);
    ++lineNumber_;
  }
  return lineNumber_;
}
