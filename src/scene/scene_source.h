// The scene text as the reader and the writer walk it: line reads and the token reads of
// scene_tokens.h from the current position, and the number of the line that holds any
// position. The text is the whole scene in memory; a scene file's text is held by
// SceneFileText, mapped rather than copied where the platform allows, so that both passes of
// the reader walk the same bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/mapped_file.h"
#include "scene/scene_text.h"
#include "scene/scene_tokens.h"
#include "state/editor_state.h"

// The text of a scene file, from open() until the object goes: the file's bytes, except that on
// Windows a CR directly before an LF is dropped, as a text-mode read there would.
class SceneFileText {
 public:
  // False when the file cannot be opened or read through, or its text not held in memory.
  bool open(const char* path);
  std::string_view text() const { return text_; }
  // After an open() that failed: whether it was for want of memory, and not the file itself.
  bool lackedMemory() const { return lackedMemory_; }

 private:
  MappedFile file_;
  std::string_view text_;
  bool lackedMemory_ = false;
#ifdef _WIN32
  std::unique_ptr<char[]> folded_;  // the text without the CRs of CR LF, when it has any
#endif
};

// Tells why `file` could not be opened at `path`: that memory ran out (one line, as every
// allocation failure), else that the file could not be opened, named as typed. Always false.
bool reportNotOpened(const EditorState& state, const SceneFileText& file, const char* path);

class SceneSource {
 public:
  explicit SceneSource(std::string_view text) : text_(text) {}
  SceneSource(const SceneSource&) = delete;
  SceneSource& operator=(const SceneSource&) = delete;

  // Where the next read starts, counted from the start of the text.
  size_t position() const { return position_; }
  bool atEnd() const { return position_ >= text_.size(); }
  // The whole text, and a move of the position to `offset` in it: for loops over many tokens
  // that keep the position in a register of their own.
  std::string_view text() const { return text_; }
  void moveTo(size_t offset) {
    position_ = offset;
    inLongLine_ = false;
  }
  // The text from the position to its end.
  std::string_view rest() const { return text_.substr(position_); }

  // One line read from the current position: up to and including its line break, at most 255
  // characters. `start` receives where the line begins.
  std::string_view readLine(size_t& start) {
    start = position_;
    const size_t length = lineLength(text_.data() + position_, text_.size() - position_);
    position_ += length;
    inLongLine_ = length == kMaxLineLength && !endsLine(text_, position_ - 1);
    return text_.substr(start, length);
  }

  // Whether the next line read goes on with a line that the last one cut at 255 characters
  // before its line break. Such a piece is the tail of another line: it never begins with a
  // keyword, whatever its first characters are.
  bool inLongLine() const { return inLongLine_; }

  // One line read, as readLine gives it, but empty when it is such a piece, so that no keyword
  // test can take it for a line of its own.
  std::string_view readLineForKeywords(size_t& start) {
    const bool piece = inLongLine_;
    const std::string_view line = readLine(start);
    return piece ? std::string_view() : line;
  }

  // The token reads of scene_tokens.h from the current position; on success the position
  // moves behind the token. A line read after a token read is tested as any line.
  bool readInteger(int32_t& value) { return tokenRead(readSceneInteger(text_, position_, value)); }
  bool readDecimal(double& value) { return tokenRead(readSceneDecimal(text_, position_, value)); }
  bool readWord(std::string_view& word) { return tokenRead(readSceneWord(text_, position_, word)); }
  // Moves the position over white space.
  void skipSpace() { moveTo(skipSceneSpace(text_, position_)); }

  // The number of the line, counted from the start of the text by the line rule ("LWSC" on
  // line 1), that holds the character at `offset` (the last line for an offset past the end).
  // Asked in rising order of offsets, the lines are counted once over the whole read.
  int32_t lineAt(size_t offset);
  // Where lineAt counts on from: the start of the line after the last one it has counted.
  size_t nextLineToCount() const { return lineOffset_; }
  // Takes `count` lines that the caller counted from nextLineToCount() on by the line rule,
  // the line after them starting at `next`, so that lineAt need not walk them again.
  void countedLines(size_t next, int32_t count) {
    lineOffset_ = next;
    lineNumber_ += count;
  }

  // Passes over `count` lines from the position, a line start, as that many line reads would;
  // returns how many there were (fewer when the text ends first).
  int64_t skipLines(int64_t count);

  // From the position, a line start, moves to a later line start such that no line passed
  // begins with `a` or `b`; it may stay where it is. (For walks that look only at lines
  // beginning so.)
  void skipLinesNotStartingWith(char a, char b);

 private:
  bool tokenRead(bool read) {
    inLongLine_ = false;
    return read;
  }

  std::string_view text_;
  size_t position_ = 0;
  bool inLongLine_ = false;  // the last line read was cut before its line break
  size_t lineOffset_ = 0;  // where the next line to count begins
  int32_t lineNumber_ = 0;
};
