// What the reader's tests share: a fake host whose item lists match a scene text, a read of
// that text through the module's reader, and the teardown of what it left in the state.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "entry/stages.h"
#include "scene/scene_reader.h"
#include "support/fake_host.h"

namespace reader_test {

class ReaderRun {
 public:
  ReaderRun() : state(host.makeState()) {}
  ~ReaderRun() {
    tearDown(state);
    EXPECT_EQ(host.liveMotions, 0) << "every motion the reader asked for is in the state";
  }
  ReaderRun(const ReaderRun&) = delete;
  ReaderRun& operator=(const ReaderRun&) = delete;

  int32_t read(const std::string& text) { return readSceneText(state, text); }

  std::vector<std::string> messages() const {
    std::vector<std::string> firsts;
    for (const fake::Message& m : host.shown) {
      EXPECT_FALSE(m.hasSecond) << m.first;
      firsts.push_back(m.first);
    }
    return firsts;
  }

  const SceneItem& item(int32_t i) const { return state.items[i]; }

  // The keys of item `i`'s motion, in list order.
  std::vector<const MotionKey*> keys(int32_t i) const {
    std::vector<const MotionKey*> list;
    for (const MotionKey* k = state.items[i].motion->firstKey; k; k = k->next) list.push_back(k);
    return list;
  }

  fake::Host host;
  EditorState state;
};

// A motion block in the layout the Part's files have: header, channel count, key count, two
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
