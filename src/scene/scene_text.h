// The line rule that the reader and the writer share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

// The longest line one line read returns: a longer line is read as several lines.
inline constexpr size_t kMaxLineLength = 255;

// The length of the line that starts at `line`, with `rest` characters from there to the end
// of the text: up to and including the next '\n', but no more than 255.
inline size_t lineLength(const char* line, size_t rest) {
  const size_t window = rest < kMaxLineLength ? rest : kMaxLineLength;
  const void* lineBreak = window > 0 ? std::memchr(line, '\n', window) : nullptr;
  return lineBreak ? static_cast<size_t>(static_cast<const char*>(lineBreak) - line) + 1 : window;
}

// Walks a text line by line. A line is what one line read of at most 255 characters returns:
// the characters up to and including the next '\n', but no more than 255, or the rest of the
// text when it holds no further '\n'.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}

  bool atEnd() const { return offset_ >= text_.size(); }

  // The next line, its '\n' included when it has one; empty at the end of the text.
  std::string_view nextLine() {
    const size_t length = lineLength(text_.data() + offset_, text_.size() - offset_);
    const std::string_view line(text_.data() + offset_, length);
    offset_ += length;
    if (length > 0) ++lineNumber_;
    return line;
  }

  // Lines returned so far: 1 after the first nextLine().
  int32_t lineNumber() const { return lineNumber_; }
  // Where the next line starts in the text.
  size_t offset() const { return offset_; }

 private:
  std::string_view text_;
  size_t offset_ = 0;
  int32_t lineNumber_ = 0;
};
