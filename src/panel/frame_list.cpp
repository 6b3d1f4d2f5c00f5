/*
 * Walks a motion's keys once, in list order, and writes the ends of each marked run into a fixed
 * buffer. The walk stops as soon as the line is full, since later text would be dropped anyway.
 */
#include "panel/frame_list.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "state/key_marks.h"

namespace {

// Appends to a fixed line and drops what does not fit.
class BoundedLine {
 public:
  explicit BoundedLine(char (&line)[kFrameListSize]) : line_(line) { line_[0] = '\0'; }

  bool full() const { return length_ == kFrameListSize - 1; }

  void append(std::string_view text) {
    const size_t room = static_cast<size_t>(kFrameListSize - 1 - length_);
    const size_t taken = text.size() < room ? text.size() : room;
    std::memcpy(line_ + length_, text.data(), taken);
    length_ += static_cast<int>(taken);
    line_[length_] = '\0';
  }

  void appendNumber(int32_t value) {
    char digits[16];
    // An int32_t needs at most 11 characters, so this cannot fail; to_chars adds no terminator,
    // hence the length taken from ptr.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    append(std::string_view(digits, static_cast<size_t>(result.ptr - digits)));
  }

 private:
  char (&line_)[kFrameListSize];
  int length_ = 0;
};

}  // namespace

void formatFrameList(const Motion& motion, char (&line)[kFrameListSize]) {
  BoundedLine out(line);
  out.append("Frame : ");
  const MotionKey* previous = nullptr;
  for (const MotionKey* key = motion.firstKey; key && !out.full(); key = key->next) {
    const bool marked = isKeyMarked(motion, *key);
    const bool previousMarked = previous && isKeyMarked(motion, *previous);
    const bool nextMarked = key->next && isKeyMarked(motion, *key->next);
    // A key marked on both sides is inside a run and is skipped. Keys 0, 5, 10, 20, 30 with all
    // but 20 marked give "0-10/30".
    if (marked && !(previousMarked && nextMarked)) {
      out.appendNumber(key->frame);
      if (key->next) out.append(nextMarked ? "-" : "/");
    }
    previous = key;
  }
}
