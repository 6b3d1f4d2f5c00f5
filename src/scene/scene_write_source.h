// The source scene as the writer copies it: read a piece at a time, so that copying a large
// scene needs no second copy of it in memory, and handed out line by line by the line rule of
// lineLength(), the same rule by which the reader numbered the lines.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>

class SourceLines {
 public:
  SourceLines();
  ~SourceLines();
  SourceLines(const SourceLines&) = delete;
  SourceLines& operator=(const SourceLines&) = delete;

  // False when the buffer could not be allocated; nothing may be read then.
  bool ready() const { return buffer_ != nullptr; }
  // Opens the file as text: on Windows a CR LF is read as one line feed. False when it cannot
  // be opened or read.
  bool open(const char* path);

  // The next line, valid until the next call; false at the end of the file or after a
  // failed read.
  bool next(std::string_view& line);
  // Lines handed out so far: 1 after the first.
  int32_t lineNumber() const { return lineNumber_; }
  // The first line break of the file ends in CR LF (which only a POSIX read shows).
  bool crLfLines() const { return crLfLines_; }
  bool failed() const { return failed_; }

 private:
  void refill();

  std::FILE* file_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  size_t begin_ = 0;  // the unread part of the buffer
  size_t end_ = 0;
  bool ended_ = false;
  bool failed_ = false;
  bool crLfLines_ = false;
  int32_t lineNumber_ = 0;
};
