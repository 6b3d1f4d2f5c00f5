#include "scene/scene_write_source.h"

#include <cstring>
#include <new>

#include "scene/scene_text.h"

namespace {

constexpr size_t kBufferSize = size_t{1} << 20;

#ifdef _WIN32
constexpr const char* kTextRead = "r";
#else
constexpr const char* kTextRead = "rb";
#endif

}  // namespace

SourceLines::SourceLines() : buffer_(new (std::nothrow) char[kBufferSize]) {}

SourceLines::~SourceLines() {
  if (file_) std::fclose(file_);
}

bool SourceLines::open(const char* path) {
  file_ = std::fopen(path, kTextRead);
  if (!file_) return false;
  refill();
  const std::string_view start(buffer_.get() + begin_, end_ - begin_);
  const size_t firstBreak = start.find('\n');
  crLfLines_ =
      firstBreak != std::string_view::npos && firstBreak > 0 && start[firstBreak - 1] == '\r';
  return !failed_;
}

// Moves the unread rest to the front and fills the buffer behind it.
void SourceLines::refill() {
  const size_t rest = end_ - begin_;
  std::memmove(buffer_.get(), buffer_.get() + begin_, rest);
  begin_ = 0;
  end_ = rest;
  while (!ended_ && end_ < kBufferSize) {
    const size_t got = std::fread(buffer_.get() + end_, 1, kBufferSize - end_, file_);
    end_ += got;
    if (got == 0) {
      ended_ = true;
      failed_ = std::ferror(file_) != 0;
    }
  }
}

bool SourceLines::next(std::string_view& line) {
  // A line is decided by at most kMaxLineLength characters: with that many at hand, or the
  // end of the file, it is the line that a read of the whole file would give.
  if (end_ - begin_ < kMaxLineLength && !ended_) refill();
  if (failed_ || begin_ == end_) return false;
  const char* const start = buffer_.get() + begin_;
  line = std::string_view(start, lineLength(start, end_ - begin_));
  begin_ += line.size();
  ++lineNumber_;
  return true;
}
