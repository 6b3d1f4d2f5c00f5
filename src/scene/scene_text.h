// The line rule that the reader and the writer share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// The longest line one line read returns: a longer line is read as several lines.
inline constexpr size_t kMaxLineLength = 255;

// Walks a text line by line. A line is what one line read of at most 255 characters returns:
// the characters up to and including the next '\n', but no more than 255, or the rest of the
// text when it holds no further '\n'.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}

  bool atEnd() const { return offset_ >= text_.size(); }

  // The next line, its '\n' included when it has one; empty at the end of the text.
  std::string_view nextLine() {
    const size_t rest = text_.size() - offset_;
    const size_t window = rest < kMaxLineLength ? rest : kMaxLineLength;
    const std::string_view ahead = text_.substr(offset_, window);
    const size_t lineBreak = ahead.find('\n');
    const size_t length = lineBreak == std::string_view::npos ? window : lineBreak + 1;
    const std::string_view line = text_.substr(offset_, length);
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
