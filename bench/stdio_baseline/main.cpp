// keyloom-stdio-baseline IN OUT: the scene reading and writing of the module done the plain
// way, with fgets, fscanf and fprintf, as the yardstick the module's own reader and writer are
// measured against. It reads every motion of IN into key records as the module does, then
// writes OUT in the module's layout: the same bytes as the module's saved scene.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "hostapi/envelope_handler.h"

namespace {

constexpr int kLineSize = 256;  // one read: at most 255 characters

struct Item {
  int type;  // 0 object, 1 light, 2 camera, 3 bone
  // Line of the header in the source, counted from 1; writeScene replaces the motion that starts
  // there.
  long motionLine;
  Motion motion;
  // Tail of the motion's key list, null until the first key, so that appending needs no walk.
  MotionKey* lastKey;
};

bool begins(const char* line, const char* keyword) {
  return std::strncmp(line, keyword, std::strlen(keyword)) == 0;
}

// The number returned indexes the table in headerKeyword, so both must keep the same order. -1
// marks a line that starts no motion.
int headerType(const char* line) {
  if (begins(line, "ObjectMotion")) return 0;
  if (begins(line, "LightMotion")) return 1;
  if (begins(line, "CameraMotion")) return 2;
  if (begins(line, "BoneMotion")) return 3;
  return -1;
}

const char* headerKeyword(int type) {
  static const char* const keywords[] = {"ObjectMotion", "LightMotion", "CameraMotion", "BoneMotion"};
  return keywords[type];
}

// Expects the header line already taken by fgets and leaves the stream past the EndBehavior line.
// Keys are linked into the item one at a time, so on failure those already linked stay there for
// freeKeys.
bool readMotion(std::FILE* in, Item& item, long& lineNumber) {
  int keys = 0;
  if (std::fscanf(in, "%d %d ", &item.motion.channelCount, &keys) != 2) return false;
  // The count bounds the index into key->values below, so it is checked before any key is read.
  if (item.motion.channelCount < 0 || item.motion.channelCount > KL_MAX_CHANNELS) return false;
  for (int k = 0; k < keys; ++k) {
    auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
    if (key == nullptr) return false;
    for (int c = 0; c < item.motion.channelCount; ++c) {
      if (std::fscanf(in, "%lf", &key->values[c]) != 1) return false;
    }
    if (std::fscanf(in, "%d %d %lf %lf %lf ", &key->frame, &key->linear, &key->tension,
                    &key->continuity, &key->bias) != 5) {
      return false;
    }
    // Scene files hold keys in frame order: each new key goes last.
    key->prev = item.lastKey;
    if (item.lastKey != nullptr) {
      item.lastKey->next = key;
    } else {
      item.motion.firstKey = key;
    }
    item.lastKey = key;
    ++item.motion.keyCount;
    item.motion.lastKeyFrame = key->frame;
  }
  char word[kLineSize];
  // The blank that ends the format takes the line feed too. Without it the next fgets would return
  // the rest of this line and lineNumber would run one ahead.
  if (std::fscanf(in, "%255s %d ", word, &item.motion.endBehavior) != 2) return false;
  // One line each for the channel count, the key count and EndBehavior, and two per key: 4 keys
  // add 11 lines.
  lineNumber += 2L * keys + 3;
  return true;
}

bool readScene(const char* path, std::vector<Item>& items, int& firstFrame, int& lastFrame) {
  std::FILE* in = std::fopen(path, "r");
  if (in == nullptr) return false;
  char line[kLineSize];
  long lineNumber = 0;
  bool ok = true;
  while (ok && std::fgets(line, kLineSize, in) != nullptr) {
    ++lineNumber;
    if (begins(line, "FirstFrame")) {
      std::sscanf(line + 10, "%d", &firstFrame);
    } else if (begins(line, "LastFrame")) {
      std::sscanf(line + 9, "%d", &lastFrame);
    } else if (int type = headerType(line); type >= 0) {
      items.push_back(Item{type, lineNumber, Motion{}, nullptr});
      ok = readMotion(in, items.back(), lineNumber);
    }
  }
  std::fclose(in);
  return ok;
}

// Writes KL_SCENE_CHANNELS values per key whatever channelCount was read; channels the source
// lacked come out as 0 because calloc cleared the key.
void writeMotion(std::FILE* out, int type, const Motion& motion) {
  std::fprintf(out, "%s %s\n", headerKeyword(type), "(unnamed)");
  std::fprintf(out, "  %d\n", KL_SCENE_CHANNELS);
  std::fprintf(out, "  %d\n  ", motion.keyCount);
  for (const MotionKey* key = motion.firstKey; key != nullptr; key = key->next) {
    for (int c = 0; c < KL_SCENE_CHANNELS; ++c) std::fprintf(out, "%f ", key->values[c]);
    std::fprintf(out, "\n");
    std::fprintf(out, "  %d %d %f %f %f\n", key->frame, key->linear, key->tension,
                 key->continuity, key->bias);
  }
  std::fprintf(out, "EndBehavior %d\n", motion.endBehavior);
}

// Goes through the source a second time: lines are copied, except the frame lines and the motions,
// which are written from memory. Items must stand in source order, since only the next one's
// motionLine is compared.
bool writeScene(const char* sourcePath, const char* savePath, const std::vector<Item>& items,
                int firstFrame, int lastFrame) {
  std::FILE* in = std::fopen(sourcePath, "r");
  if (in == nullptr) return false;
  std::FILE* out = std::fopen(savePath, "w");
  if (out == nullptr) {
    std::fclose(in);
    return false;
  }
  char line[kLineSize];
  long lineNumber = 0;
  size_t next = 0;
  while (std::fgets(line, kLineSize, in) != nullptr) {
    ++lineNumber;
    if (begins(line, "FirstFrame")) {
      std::fprintf(out, "%s %d\n", "FirstFrame", firstFrame);
    } else if (begins(line, "LastFrame")) {
      std::fprintf(out, "%s %d\n", "LastFrame", lastFrame);
    } else if (next < items.size() && lineNumber == items[next].motionLine) {
      int keys = 0;
      if (std::fgets(line, kLineSize, in) == nullptr || std::fscanf(in, "%d ", &keys) != 1) break;
      // fgets took the channel count line and fscanf the key count with its line feed, so two
      // lines per key and EndBehavior remain: 401 lines for 200 keys.
      for (long i = 0; i < 2L * keys + 1; ++i) {
        if (std::fgets(line, kLineSize, in) == nullptr) break;
      }
      // Must advance as readMotion does, or the motionLine values that follow would no longer
      // match.
      lineNumber += 2L * keys + 3;
      writeMotion(out, items[next].type, items[next].motion);
      ++next;
    } else {
      std::fputs(line, out);
    }
  }
  std::fclose(in);
  // fclose writes out what is still buffered, so its result is part of whether the save succeeded.
  return std::fclose(out) == 0;
}

void freeKeys(std::vector<Item>& items) {
  for (Item& item : items) {
    for (MotionKey* key = item.motion.firstKey; key != nullptr;) {
      MotionKey* next = key->next;
      std::free(key);
      key = next;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: keyloom-stdio-baseline SOURCE.lws SAVE.lws\n");
    return 64;
  }
  std::vector<Item> items;
  int firstFrame = 0;
  int lastFrame = 0;
  if (!readScene(argv[1], items, firstFrame, lastFrame)) {
    std::fprintf(stderr, "keyloom-stdio-baseline: cannot read %s\n", argv[1]);
    freeKeys(items);
    return 1;
  }
  const bool written = writeScene(argv[1], argv[2], items, firstFrame, lastFrame);
  freeKeys(items);
  if (!written) {
    std::fprintf(stderr, "keyloom-stdio-baseline: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
