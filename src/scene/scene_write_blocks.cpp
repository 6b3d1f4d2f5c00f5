#include "scene/scene_write_blocks.h"

#include <cstring>
#include <string_view>

#include "scene/number_format.h"

namespace {

int32_t countKeys(const Motion& motion) {
  int32_t count = 0;
  for (const MotionKey* key = motion.firstKey; key; key = key->next) ++count;
  return count;
}

// Room for a key's two lines at their longest: the channels of the longest key and the three
// spline numbers with their blanks, two integers and the line breaks.
constexpr size_t kMaxKeyLength =
    (KL_MAX_CHANNELS + 3) * (kMaxFixedLength + 1) + 2 * (kMaxIntLength + 1) + 8;
static_assert(kMaxKeyLength <= SceneWriteBuffer::kLargestReserve);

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
    end = formatFixed6(end, key.values[channel]);
    *end++ = ' ';
  }
  end = putLineBreak(end, lineBreak);
  end = put(end, "  ");
  end = formatInt(end, key.frame);
  *end++ = ' ';
  end = formatInt(end, key.linear);
  for (double spline : {key.tension, key.continuity, key.bias}) {
    *end++ = ' ';
    end = formatFixed6(end, spline);
  }
  end = putLineBreak(end, lineBreak);
  out.advance(end);
}

}  // namespace

void writeFrameLine(SceneWriteBuffer& out, std::string_view keyword, int32_t frame) {
  out.text(keyword);
  out.text(" ");
  out.integer(frame);
  out.lineBreak();
}

void writeMotionBlock(SceneWriteBuffer& out, std::string_view keyword, const Motion& motion) {
  out.text(keyword);
  out.text(" (unnamed)");
  out.lineBreak();
  out.text("  ");
  out.integer(motion.channelCount);
  out.lineBreak();
  // The count written is that of the keys written, so the block always reads back whole.
  out.text("  ");
  out.integer(countKeys(motion));
  out.lineBreak();
  // These two blanks indent the first key's values line, or the end line when there is none.
  out.text("  ");
  for (const MotionKey* key = motion.firstKey; key; key = key->next) {
    writeKey(out, *key, motion.channelCount);
  }
  out.text("EndBehavior ");
  out.integer(motion.endBehavior);
  out.lineBreak();
}
