/*
 * Gathers text in one buffer, hands it to the file when room runs out and remembers any failed
 * write until finish().
 */
#include "scene/scene_write_buffer.h"

#include <new>

SceneWriteBuffer::SceneWriteBuffer(ReplacingFile& file, std::string_view lineBreak)
    : file_(file), lineBreak_(lineBreak), data_(new (std::nothrow) char[kBufferSize]) {}

void SceneWriteBuffer::flush() {
  if (used_ > 0 && !file_.write(data_.get(), used_)) written_ = false;
  used_ = 0;
}

void SceneWriteBuffer::text(std::string_view text) {
  if (text.size() > kLargestReserve) {
    // The gathered text goes first, or this longer piece would overtake it.
    flush();
    if (!file_.write(text.data(), text.size())) written_ = false;
    return;
  }
  char* start = reserve(text.size());
  std::memcpy(start, text.data(), text.size());
  advance(start + text.size());
}

bool SceneWriteBuffer::finish() {
  flush();
  return written_;
}
