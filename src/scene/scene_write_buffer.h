// The output of the scene writer: text gathered in one large buffer and handed to the file a
// buffer at a time, so that writing a scene costs no allocation per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "platform/replacing_file.h"
#include "scene/number_format.h"

class SceneWriteBuffer {
 public:
  // `lineBreak` ends the lines that the writer makes itself ("\n", "\r\n" or "\r", as the
  // source line that each stands for ends), until endLinesWith() gives another.
  SceneWriteBuffer(ReplacingFile& file, std::string_view lineBreak);
  SceneWriteBuffer(const SceneWriteBuffer&) = delete;
  SceneWriteBuffer& operator=(const SceneWriteBuffer&) = delete;

  // False when the buffer could not be allocated; nothing may be written then.
  bool ready() const { return data_ != nullptr; }

  // At least `size` free bytes (at most kLargestReserve) at the end of the buffer; what is
  // written there counts once advance() is given its end.
  char* reserve(size_t size) {
    if (full(size)) flush();
    return data_.get() + used_;
  }
  void advance(const char* end) { used_ = static_cast<size_t>(end - data_.get()); }
  // Whether reserve(size) would hand the buffer to the file first.
  bool full(size_t size) const { return kBufferSize - used_ < size; }
  // The place of the next byte, and a return to it that drops what was written after it: for
  // text that may have to be made again, as long as the buffer has not been handed on since.
  size_t mark() const { return used_; }
  void rewind(size_t mark) { used_ = mark; }

  void text(std::string_view text);
  void integer(int32_t value) { advance(formatInt(reserve(kMaxIntLength), value)); }
  void lineBreak() { text(lineBreak_); }
  // `lineBreak` (one or two characters) ends the lines made from here on.
  void endLinesWith(std::string_view lineBreak) { lineBreak_ = lineBreak; }
  std::string_view lineBreakText() const { return lineBreak_; }

  // Hands the rest to the file. False when any write to the file failed.
  bool finish();

  static constexpr size_t kLargestReserve = size_t{64} << 10;

 private:
  static constexpr size_t kBufferSize = size_t{1} << 20;
  void flush();

  ReplacingFile& file_;
  std::string_view lineBreak_;
  std::unique_ptr<char[]> data_;
  size_t used_ = 0;
  bool written_ = true;
};
