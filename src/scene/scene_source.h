// The scene text as the reader walks it: line reads from any position, the token reads of
// scene_tokens.h, and the number of the line that holds any position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scene/scene_text.h"

// True when `line` starts with the whole of `keyword`; what follows does not matter.
constexpr bool beginsWith(std::string_view line, std::string_view keyword) {
  return line.substr(0, keyword.size()) == keyword;
}

class SceneSource {
 public:
  explicit SceneSource(std::string_view text) : text_(text), ruler_(text) {}

  std::string_view text() const { return text_; }
  size_t position() const { return position_; }
  void moveTo(size_t position) { position_ = position; }
  bool atEnd() const { return position_ >= text_.size(); }

  // One line read from the current position: up to and including the next '\n', at most 255
  // characters. `start` receives where the line begins in the text.
  std::string_view readLine(size_t& start) {
    start = position_;
    LineCursor cursor(text_.substr(position_));
    const std::string_view line = cursor.nextLine();
    position_ += line.size();
    return line;
  }

  // The number of the line, counted from the start of the text by the line rule ("LWSC" on
  // line 1), that holds the character at `offset`. Asked in rising order of `offset`, the
  // lines are counted once over the whole read.
  int32_t lineAt(size_t offset) {
    while (!ruler_.atEnd() && ruler_.offset() <= offset) ruler_.nextLine();
    return ruler_.lineNumber();
  }

 private:
  std::string_view text_;
  size_t position_ = 0;
  LineCursor ruler_;
};
