// The line rule that the reader and the writer share.
#pragma once

#include <cstddef>
#include <cstring>

// The longest line one line read returns: a longer line is read as several lines.
inline constexpr size_t kMaxLineLength = 255;

// The length of the line that starts at `line`, with `rest` characters from there to the end
// of the text: up to and including the next '\n', but no more than 255.
inline size_t lineLength(const char* line, size_t rest) {
  const size_t window = rest < kMaxLineLength ? rest : kMaxLineLength;
  const void* lineBreak = window > 0 ? std::memchr(line, '\n', window) : nullptr;
  return lineBreak ? static_cast<size_t>(static_cast<const char*>(lineBreak) - line) + 1 : window;
}
