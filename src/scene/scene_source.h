// The scene text as the reader walks it: line reads and the token reads of scene_tokens.h from
// the current position, and the number of the line that holds any position. The text is a
// whole text in memory or a file read a piece at a time, so that reading a large scene needs
// no copy of the whole file in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>
#include <vector>

#include "scene/scene_text.h"
#include "scene/scene_tokens.h"

class SceneSource {
 public:
  // The pieces in which a file is read.
  static constexpr size_t kDefaultPieceSize = size_t{1} << 20;

  // Over a whole text in memory. `countsLines`: lineAt() will be asked.
  SceneSource(std::string_view text, bool countsLines);
  // Over an open file, from its start. On Windows a CR directly before an LF is dropped, as a
  // text-mode read there would; elsewhere the bytes stay as they are.
  SceneSource(std::FILE* file, size_t pieceSize, bool countsLines);
  SceneSource(const SceneSource&) = delete;
  SceneSource& operator=(const SceneSource&) = delete;

  // The file could not be read through (nor a piece of it held in memory); what was read
  // before reads as the whole text.
  bool failed() const { return failed_; }

  // Where the next read starts, counted from the start of the text.
  size_t position() const { return position_; }
  bool atEnd() {
    holdAhead(1);
    return ahead() == 0;
  }

  // One line read from the current position: up to and including the next '\n', at most 255
  // characters. `start` receives where the line begins. Valid until the next read.
  std::string_view readLine(size_t& start) {
    const std::string_view rest = lookAhead(kMaxLineLength);
    start = position_;
    const size_t length = lineLength(rest.data(), rest.size());
    position_ += length;
    return rest.substr(0, length);
  }

  // The text from the position on, as much as is held: at least `count` characters, or all
  // the rest of the text. The position stays; valid until the next read.
  std::string_view lookAhead(size_t count) {
    holdAhead(count);
    return std::string_view(data_ + (position_ - start_), ahead());
  }

  // The token reads of scene_tokens.h from the current position; on success the position
  // moves behind the token. A word is valid until the next read.
  bool readInteger(int32_t& value) {
    return readToken([&](std::string_view text, size_t& pos) {
      return readSceneInteger(text, pos, value);
    });
  }
  bool readDecimal(double& value) {
    return readToken([&](std::string_view text, size_t& pos) {
      return readSceneDecimal(text, pos, value);
    });
  }
  bool readWord(std::string_view& word) {
    return readToken([&](std::string_view text, size_t& pos) {
      return readSceneWord(text, pos, word);
    });
  }
  // Moves the position over white space.
  void skipSpace();

  // The number of the line, counted from the start of the text by the line rule ("LWSC" on
  // line 1), that holds the character at `offset`. Asked in rising order of offsets that are
  // no further back than one character before the position, the lines are counted once over
  // the whole read.
  int32_t lineAt(size_t offset);

 private:
  std::string_view held() const { return std::string_view(data_, size_); }
  size_t ahead() const { return start_ + size_ - position_; }
  // At least `count` characters from the position on are held, or all the rest of the text.
  // Asked before every token: the common case, enough at hand, is decided here.
  void holdAhead(size_t count) {
    if (!ended_ && ahead() < count) readAhead(count);
  }
  void readAhead(size_t count);
  // Reads on into the room after the characters held, which grows to `total` if smaller.
  void readPiece(size_t total);
  // Counts the lines that begin at or before `offset`; false when a line's end lies beyond
  // what is held.
  bool countLinesTo(size_t offset);
  // What a token read may look at before it is sure where the token ends; a longer token is
  // read again with more of the file at hand.
  static constexpr size_t kTokenLookahead = 4096;

  template <typename Read>
  bool readToken(Read read) {
    holdAhead(kTokenLookahead);
    for (;;) {
      const std::string_view text = held();
      const size_t from = position_ - start_;
      size_t at = from;
      const bool found = read(text, at);
      if (ended_ || !mayGoOn(text, from, found, at)) {
        if (found) position_ = start_ + at;
        return found;
      }
      holdAhead(2 * ahead() + kTokenLookahead);
    }
  }
  // A token that runs up to the end of what is held may go on in the rest of the file.
  static bool mayGoOn(std::string_view text, size_t from, bool found, size_t end) {
    return found ? end == text.size() : tokenEnd(text, from) == text.size();
  }
  // Where the run of non-blank characters after the blanks at `pos` ends: no token read
  // looks further.
  static size_t tokenEnd(std::string_view text, size_t pos);

  std::FILE* file_ = nullptr;
  size_t pieceSize_ = 0;
  std::vector<char> storage_;
  const char* data_ = nullptr;  // the characters held: those from start_ on
  size_t size_ = 0;
  size_t start_ = 0;
  size_t position_ = 0;
  bool ended_ = true;  // everything after the characters held has been read
  bool failed_ = false;
#ifdef _WIN32
  bool heldReturn_ = false;  // a CR read last, which the next character may drop
#endif
  bool countsLines_;
  size_t lineOffset_ = 0;  // where the next line to count begins
  int32_t lineNumber_ = 0;
};
