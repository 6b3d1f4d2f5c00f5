// What the reader's tests share: a fake host whose item lists match a scene text, a read of
// that text through the module's reader, and the teardown of what it left in the state.
#pragma once

#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/stages.h"
#include "entry/temp_folder.h"
#include "scene/scene_reader.h"
#include "support/fake_host.h"

namespace reader_test {

// Everything a read leaves in the state and shows, as text that two reads can be compared by.
inline std::string readOutcome(const EditorState& state, bool result,
                               const std::vector<fake::Message>& shown) {
  std::ostringstream out;
  out << std::hexfloat << "result " << result << " frames " << state.scene.firstFrame << " "
      << state.scene.lastFrame << " items " << state.scene.itemCount << "\n";
  for (const fake::Message& m : shown) out << "message " << m.first << "\n";
  for (int32_t i = 0; i < (result ? state.scene.itemCount : 0); ++i) {
    const SceneItem& item = state.scene.items[i];
    out << "item " << item.itemId << " " << item.itemType << " " << item.colour << " "
        << item.motionLine << " " << item.motionLineCount << "\n";
    const Motion& motion = *item.motion;
    out << " motion " << motion.keyCount << " " << motion.lastKeyFrame << " "
        << motion.channelCount << " " << motion.endBehavior << "\n";
    for (const MotionKey* k = motion.firstKey; k; k = k->next) {
      out << " key " << k->frame << " " << k->linear << " " << k->tension << " "
          << k->continuity << " " << k->bias;
      for (double value : k->values) out << " " << value;
      out << "\n";
    }
  }
  return out.str();
}

class ReaderRun {
 public:
  ReaderRun() : state(host.makeState()) {}
  ~ReaderRun() {
    tearDown(state);
    EXPECT_EQ(host.liveMotions, 0) << "every motion the reader asked for is in the state";
  }
  ReaderRun(const ReaderRun&) = delete;
  ReaderRun& operator=(const ReaderRun&) = delete;

  // Reads `text` from memory into `state`. The same text read from a file must give the same
  // outcome.
  bool read(const std::string& text) {
    const std::optional<std::string> fromFile = fileReadOutcome(text);
    const bool result = readSceneText(state, text);
    if (fromFile) {
      EXPECT_EQ(*fromFile, readOutcome(state, result, host.shown)) << "read from a file";
    }
    return result;
  }

  // The messages shown, a second line after a line feed.
  std::vector<std::string> messages() const {
    std::vector<std::string> shown;
    for (const fake::Message& m : host.shown) {
      shown.push_back(m.hasSecond ? m.first + "\n" + m.second : m.first);
    }
    return shown;
  }

  const SceneItem& item(int32_t i) const { return state.scene.items[i]; }

  // The keys of item `i`'s motion, in list order.
  std::vector<const MotionKey*> keys(int32_t i) const {
    std::vector<const MotionKey*> list;
    for (const MotionKey* k = state.scene.items[i].motion->firstKey; k; k = k->next)
      list.push_back(k);
    return list;
  }

  fake::Host host;
  EditorState state;

 private:
  // The file read runs on this host and leaves it as it found it, so that what the test
  // counts on the host is what the memory read did.
  std::optional<std::string> fileReadOutcome(const std::string& text) {
#ifdef _WIN32
    // There the file read drops the CR of each CR LF, as a text-mode read does.
    if (text.find("\r\n") != std::string::npos) return std::nullopt;
#endif
    TempFolder folder;
    folder.write("scene.lws", text);
    const std::string path = folder.file("scene.lws");
    const std::vector<fake::Message> shown = host.shown;
    const long long newMotionCalls = host.newMotionCalls;
    const std::vector<const Motion*> freedMotions = host.freedMotions;
    EditorState fileState = state;  // as the test set it up, before any read
    const bool result = readSceneFile(fileState, path.c_str());
    const std::string outcome = readOutcome(fileState, result, host.shown);
    tearDown(fileState);
    host.shown = shown;
    host.newMotionCalls = newMotionCalls;
    host.freedMotions = freedMotions;
    return outcome;
  }
};

// A motion block in the layout that scene files have: header, channel count, key count, two
// lines per key, "EndBehavior". Every key has nine zero channels and the given frame.
inline std::string block(const std::string& header, const std::vector<int>& frames,
                         int endBehavior = 1) {
  std::string text = header + "\n  9\n  " + std::to_string(frames.size()) + "\n";
  for (int frame : frames) {
    text += "  0 0 0 0 0 0 1 1 1\n  " + std::to_string(frame) + " 0 0.0 0.0 0.0\n";
  }
  return text + "EndBehavior " + std::to_string(endBehavior) + "\n";
}

inline const std::string kFrames = "LWSC\n1\n\nFirstFrame 1\nLastFrame 60\n";

}  // namespace reader_test
