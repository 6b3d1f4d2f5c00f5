// The output of the scene writer: text gathered in one large buffer and handed to the file a
// buffer at a time, so that writing a scene costs no allocation per line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/replacing_file.h"

class SceneWriteBuffer {
 public:
  // `lineBreak` ends every line that the writer makes itself ("\n", or "\r\n" to match a
  // source whose lines end so).
  SceneWriteBuffer(ReplacingFile& file, std::string_view lineBreak);
  SceneWriteBuffer(const SceneWriteBuffer&) = delete;
  SceneWriteBuffer& operator=(const SceneWriteBuffer&) = delete;

  // False when the buffer could not be allocated; nothing may be written then.
  bool ready() const { return data_ != nullptr; }

  void text(std::string_view text);
  void integer(int32_t value);
  void fixed(double value);  // six digits after the point
  void lineBreak() { text(lineBreak_); }

  // Hands the rest to the file. False when any write to the file failed.
  bool finish();

 private:
  // At least `size` free bytes at the end of the buffer, flushing it if need be.
  char* room(size_t size);
  void flush();

  ReplacingFile& file_;
  std::string_view lineBreak_;
  std::unique_ptr<char[]> data_;
  size_t used_ = 0;
  bool written_ = true;
};
