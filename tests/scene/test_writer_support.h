// What the writer's tests share: a fake host, a state with items and motions built by hand,
// and a folder for the source and save files.
#pragma once

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "entry/stages.h"
#include "entry/temp_folder.h"
#include "support/fake_host.h"

namespace writer_test {

using Channels = std::array<double, KL_SCENE_CHANNELS>;

inline void setPath(char* field, const std::string& path) {
  std::strncpy(field, path.c_str(), kPathSize - 1);
  field[kPathSize - 1] = '\0';
}

// A file's bytes as they are on disk, line breaks included.
inline std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// `text` with every line feed made `lineBreak`.
inline std::string withLineBreaks(std::string text, const std::string& lineBreak) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) {
    text.replace(at, 1, lineBreak);
    at += lineBreak.size();
  }
  return text;
}

// The bytes that a saved file whose text is `text` holds: on Windows, where the source is read
// with every CR LF as an LF, text mode writes each LF as CR LF, and a CR alone as itself.
inline std::string asWritten(const std::string& text) {
#ifdef _WIN32
  std::string folded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) folded += text[i];
  }
  return withLineBreaks(folded, "\r\n");
#else
  return text;
#endif
}

class WriterRun {
 public:
  WriterRun() : state(host.makeState()) { items.reserve(16); }
  ~WriterRun() {
    for (SceneItem& item : items) host.envelopes.freeMotion(item.motion);
  }
  WriterRun(const WriterRun&) = delete;
  WriterRun& operator=(const WriterRun&) = delete;

  // The source scene, written byte for byte, becomes `scenePath`.
  void source(const std::string& bytes, const std::string& name = "source.lws") {
    folder.write(name, bytes);
    setPath(state.scene.scenePath, folder.file(name));
  }
  void saveTo(const std::string& path) { setPath(state.scene.savePath, path); }
  void saveAs(const std::string& name) { saveTo(folder.file(name)); }

  // An item whose header the reader found at `line`, its block taking `lineCount` lines.
  Motion& item(int32_t type, int32_t line, int32_t lineCount, int32_t endBehavior = 1) {
    SceneItem entry{};
    entry.itemType = type;
    entry.motionLine = line;
    entry.motionLineCount = lineCount;
    entry.motion = host.envelopes.newMotion(nullptr);
    entry.motion->endBehavior = endBehavior;
    items.push_back(entry);
    state.scene.items = items.data();
    state.scene.itemCount = static_cast<int32_t>(items.size());
    state.scene.trackCount = state.scene.itemCount;
    return *items.back().motion;
  }

  void key(Motion& motion, int32_t frame, const Channels& values, int32_t linear = 0,
           double tension = 0, double continuity = 0, double bias = 0) {
    auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
    std::memcpy(key->values, values.data(), sizeof(double) * values.size());
    key->frame = frame;
    key->linear = linear;
    key->tension = tension;
    key->continuity = continuity;
    key->bias = bias;
    host.envelopes.insertKey(&motion, key);
    motion.lastKeyFrame = frame;
  }

  int32_t write() { return saveEditedScene(state) == SceneSaved ? 1 : 0; }

  // Each message shown, its second line (if any) after a line break.
  std::vector<std::string> messages() const {
    std::vector<std::string> shown;
    for (const fake::Message& m : host.shown) {
      shown.push_back(m.hasSecond ? m.first + "\n" + m.second : m.first);
    }
    return shown;
  }

  fake::Host host;
  EditorState state;
  std::vector<SceneItem> items;
  TempFolder folder;
};

// A message of two lines as messages() gives it.
inline std::string twoLines(const char* first, const std::string& second) {
  return first + ("\n" + second);
}

}  // namespace writer_test
