#include "scene/scene_write_buffer.h"

#include <cstring>
#include <new>

#include "scene/number_format.h"

namespace {

constexpr size_t kBufferSize = size_t{1} << 20;

}  // namespace

SceneWriteBuffer::SceneWriteBuffer(ReplacingFile& file, std::string_view lineBreak)
    : file_(file), lineBreak_(lineBreak), data_(new (std::nothrow) char[kBufferSize]) {}

void SceneWriteBuffer::flush() {
  if (used_ > 0 && !file_.write(data_.get(), used_)) written_ = false;
  used_ = 0;
}

char* SceneWriteBuffer::room(size_t size) {
  if (kBufferSize - used_ < size) flush();
  return data_.get() + used_;
}

void SceneWriteBuffer::text(std::string_view text) {
  if (text.size() > kBufferSize) {
    flush();
    if (!file_.write(text.data(), text.size())) written_ = false;
    return;
  }
  std::memcpy(room(text.size()), text.data(), text.size());
  used_ += text.size();
}

void SceneWriteBuffer::integer(int32_t value) {
  char* start = room(kMaxIntLength);
  used_ += static_cast<size_t>(formatInt(start, value) - start);
}

void SceneWriteBuffer::fixed(double value) {
  char* start = room(kMaxFixedLength);
  used_ += static_cast<size_t>(formatFixed6(start, value) - start);
}

bool SceneWriteBuffer::finish() {
  flush();
  return written_;
}
