#include "scene/scene_source.h"

#include <algorithm>
#include <cstring>
#include <new>

size_t SceneSource::tokenEnd(std::string_view text, size_t pos) {
  pos = skipSceneSpace(text, pos);
  while (pos < text.size() && !isSceneSpace(text[pos])) ++pos;
  return pos;
}

SceneSource::SceneSource(std::string_view text, bool countsLines)
    : data_(text.data()), size_(text.size()), countsLines_(countsLines) {}

SceneSource::SceneSource(std::FILE* file, size_t pieceSize, bool countsLines)
    : file_(file), pieceSize_(std::max<size_t>(pieceSize, 1)), ended_(false),
      countsLines_(countsLines) {
  std::rewind(file_);
  holdAhead(1);
}

void SceneSource::readPiece(size_t total) {
  // Room for a carried CR and at least one character read.
  total = std::max(total, size_ + 2);
  try {
    if (storage_.size() < total) storage_.resize(std::max(total, 2 * storage_.size()));
  } catch (const std::bad_alloc&) {
    // A file too large for memory reads as far as it could be held, and is reported.
    ended_ = failed_ = true;
    return;
  }
  data_ = storage_.data();
  char* const at = storage_.data() + size_;
  const size_t space = storage_.size() - size_;
#ifdef _WIN32
  // A CR LF is read as an LF. A CR that ended the last piece waits for the next character.
  const size_t carried = heldReturn_ ? 1 : 0;
  if (heldReturn_) at[0] = '\r';
  const size_t got = std::fread(at + carried, 1, space - carried, file_);
  size_t kept = carried + got;
  if (got > 0) {
    kept = 0;
    for (size_t i = 0; i < carried + got; ++i) {
      if (at[i] == '\r' && i + 1 < carried + got && at[i + 1] == '\n') continue;
      at[kept++] = at[i];
    }
    heldReturn_ = at[kept - 1] == '\r';
    if (heldReturn_) --kept;
  } else {
    heldReturn_ = false;
  }
  size_ += kept;
#else
  const size_t got = std::fread(at, 1, space, file_);
  size_ += got;
#endif
  if (got == 0) {
    ended_ = true;
    failed_ = std::ferror(file_) != 0;
  }
}

void SceneSource::readAhead(size_t count) {
  while (!ended_ && ahead() < count) {
    // The lines before the position are counted before their text is let go.
    if (countsLines_ && position_ > 0) countLinesTo(position_ - 1);
    const size_t keepFrom = countsLines_ ? std::min(position_, lineOffset_) : position_;
    const size_t dropped = keepFrom - start_;
    if (dropped > 0) {
      std::memmove(storage_.data(), storage_.data() + dropped, size_ - dropped);
      size_ -= dropped;
      start_ = keepFrom;
    }
    readPiece(std::max(pieceSize_, position_ - start_ + count));
  }
}

void SceneSource::skipSpace() {
  for (;;) {
    holdAhead(kTokenLookahead);
    position_ = start_ + skipSceneSpace(held(), position_ - start_);
    if (ahead() > 0 || ended_) return;
  }
}

bool SceneSource::countLinesTo(size_t offset) {
  while (lineOffset_ <= offset) {
    const size_t from = lineOffset_ - start_;
    if (from >= size_) return ended_;
    // Without a line break in them, fewer than 255 characters do not yet decide the line.
    const size_t rest = size_ - from;
    if (!ended_ && rest < kMaxLineLength && std::memchr(data_ + from, '\n', rest) == nullptr) {
      return false;
    }
    lineOffset_ += lineLength(data_ + from, rest);
    ++lineNumber_;
  }
  return true;
}

int32_t SceneSource::lineAt(size_t offset) {
  while (!countLinesTo(offset)) holdAhead(ahead() + kMaxLineLength);
  return lineNumber_;
}
