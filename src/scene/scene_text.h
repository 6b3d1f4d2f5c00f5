// The line rule that the reader and the writer share. A line ends at a line feed, or at a
// carriage return that no line feed follows (the line break of older desktop systems); the CR
// of a CR LF pair is part of that pair's break.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

// The longest line one line read returns: a longer line is read as several lines.
inline constexpr size_t kMaxLineLength = 255;

// The byte-order mark that some editors put before a UTF-8 text's first character.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether the character at `at` (inside `text`) ends a line.
inline bool endsLine(std::string_view text, size_t at) {
  return text[at] == '\n' ||
         (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'));
}

// The length of the line that starts at `line`, with `rest` characters from there to the end
// of the text: up to and including its line break, but no more than 255.
inline size_t lineLength(const char* line, size_t rest) {
  const size_t window = rest < kMaxLineLength ? rest : kMaxLineLength;
  if (window == 0) return 0;
  const void* feed = std::memchr(line, '\n', window);
  const size_t beforeFeed =
      feed ? static_cast<size_t>(static_cast<const char*>(feed) - line) : window;
  // Only the first CR can end the line: any CR before the feed but the one right before it
  // has no feed after it. A CR in the window's last place ends the line or is cut with it.
  const void* cr = std::memchr(line, '\r', beforeFeed);
  if (cr) {
    const size_t crAt = static_cast<size_t>(static_cast<const char*>(cr) - line);
    if (crAt + 1 < beforeFeed) return crAt + 1;
  }
  return feed ? beforeFeed + 1 : window;
}

// The line break that ends `line` (as a line read gives it, or without its last characters
// cut): "\r\n", "\n", "\r", or nothing for the text's last line, or for a piece of a line that
// one line read cut.
inline std::string_view lineBreakOf(std::string_view line) {
  if (line.ends_with("\r\n")) return line.substr(line.size() - 2);
  if (line.ends_with('\n') || line.ends_with('\r')) return line.substr(line.size() - 1);
  return {};
}
