#include "scene/scene_write_blocks.h"

#include <cstring>
#include <string_view>

#include "scene/number_format.h"

namespace {

// The keys from `key` to the end of its list.
int32_t countKeys(const MotionKey* key) {
  int32_t count = 0;
  for (; key; key = key->next) ++count;
  return count;
}

// Room for a key's two lines at their longest: the channels of the longest key and the three
// spline numbers with their blanks, two integers and the line breaks.
constexpr size_t kMaxKeyLength =
    (KL_MAX_CHANNELS + 3) * (kMaxFixedLength + 1) + 2 * (kMaxIntLength + 1) + 8;
static_assert(kMaxKeyLength <= SceneWriteBuffer::kLargestReserve);
// The key count line with its indent and line break, and the indent of the line after it.
constexpr size_t kMaxCountLineLength = kMaxIntLength + 8;

char* put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

// A line break of one or two characters ("\n" or "\r\n") without a call: its first and last
// character are stored, the same one twice for "\n", where the next characters overwrite it.
char* putLineBreak(char* out, std::string_view lineBreak) {
  out[0] = lineBreak.front();
  out[1] = lineBreak.back();
  return out + lineBreak.size();
}

// The key's two lines, made in place in the buffer: the per-key path of a large scene.
void writeKey(SceneWriteBuffer& out, const MotionKey& key, int32_t channelCount) {
  const std::string_view lineBreak = out.lineBreakText();
  char* end = out.reserve(kMaxKeyLength);
  for (int32_t channel = 0; channel < channelCount; ++channel) {
    end = formatValue(end, key.values[channel]);
    *end++ = ' ';
  }
  end = putLineBreak(end, lineBreak);
  end = put(end, "  ");
  end = formatInt(end, key.frame);
  *end++ = ' ';
  end = formatInt(end, key.linear);
  *end++ = ' ';
  end = formatValue(end, key.tension);
  *end++ = ' ';
  end = formatValue(end, key.continuity);
  *end++ = ' ';
  end = formatValue(end, key.bias);
  end = putLineBreak(end, lineBreak);
  out.advance(end);
}

// The key count line, the two blanks that indent the next line (the first key's values line,
// or the end line when there is none) and the keys, with `count` as the count. Returns the
// count of the keys in the list: when that is not `count`, the text made here is to be dropped
// and made again with it. The keys are counted as they are written: a walk of the list for its
// count first would cost a tenth of the writing, each key being fetched into the cache twice.
// The text can be made again as long as the count line is in the buffer; before the buffer is
// handed to the file, the keys still to come are counted.
int32_t writeCountAndKeys(SceneWriteBuffer& out, const Motion& motion, int32_t count) {
  const std::string_view lineBreak = out.lineBreakText();
  char* end = out.reserve(kMaxCountLineLength);
  end = put(end, "  ");
  end = formatInt(end, count);
  end = putLineBreak(end, lineBreak);
  end = put(end, "  ");
  out.advance(end);
  int32_t written = 0;
  bool countChecked = false;
  for (const MotionKey* key = motion.firstKey; key; key = key->next) {
    if (!countChecked && out.full(kMaxKeyLength)) {
      const int32_t keys = written + countKeys(key);
      if (keys != count) return keys;
      countChecked = true;
    }
    writeKey(out, *key, motion.channelCount);
    ++written;
  }
  return written;
}

}  // namespace

void writeFrameLine(SceneWriteBuffer& out, std::string_view keyword, int32_t frame) {
  out.text(keyword);
  out.text(" ");
  out.integer(frame);
  out.lineBreak();
}

void writeMotionBlock(SceneWriteBuffer& out, std::string_view word, std::string_view tail,
                      const Motion& motion) {
  out.text(word);
  out.text(tail);
  out.lineBreak();
  out.text("  ");
  out.integer(motion.channelCount);
  out.lineBreak();
  // The count written is that of the keys written, so the block always reads back whole. The
  // motion's own count is nearly always right; when it is not, the keys are written once more
  // with the count of the list.
  // Room for the count line first, so that no hand-over to the file comes between the mark
  // and the count line.
  out.reserve(kMaxCountLineLength);
  const size_t countLine = out.mark();
  for (int32_t count = motion.keyCount;;) {
    const int32_t keys = writeCountAndKeys(out, motion, count);
    if (keys == count) break;
    out.rewind(countLine);
    count = keys;
  }
  out.text("EndBehavior ");
  out.integer(motion.endBehavior);
  out.lineBreak();
}
