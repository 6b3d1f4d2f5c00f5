#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/temp_folder.h"
#include "scene/reader_support.h"
#include "scene/test_writer_support.h"

namespace {

using reader_test::ReaderRun;
using writer_test::bytesOf;
using writer_test::setPath;

// What a read gives, in plain values, so that two reads can be compared after their runs end.
struct KeyValues {
  int32_t frame;
  int32_t linear;
  std::vector<double> numbers;  // nine channels, tension, continuity, bias
  bool operator==(const KeyValues&) const = default;
};
struct ItemValues {
  int32_t itemType;
  int32_t keyCount;
  int32_t lastKeyFrame;
  int32_t endBehavior;
  int32_t channelCount;
  std::vector<KeyValues> keys;
  bool operator==(const ItemValues&) const = default;
};
struct SceneValues {
  int32_t firstFrame;
  int32_t lastFrame;
  std::vector<ItemValues> items;
  bool operator==(const SceneValues&) const = default;
};

// Reads `source`, writes it to `saved` and gives what was read.
SceneValues readAndWrite(const std::string& source, const std::string& saved) {
  ReaderRun run;
  setPath(run.state.scenePath, source);
  setPath(run.state.savePath, saved);
  EXPECT_EQ(readScene(run.state), 1);
  SceneValues scene{run.state.firstFrame, run.state.lastFrame, {}};
  for (int32_t i = 0; i < run.state.itemCount; ++i) {
    const Motion& motion = *run.item(i).motion;
    ItemValues item{run.item(i).itemType, motion.keyCount, motion.lastKeyFrame,
                    motion.endBehavior, motion.channelCount, {}};
    for (const MotionKey* key : run.keys(i)) {
      KeyValues values{key->frame, key->linear, {key->values, key->values + 9}};
      values.numbers.insert(values.numbers.end(), {key->tension, key->continuity, key->bias});
      item.keys.push_back(values);
    }
    scene.items.push_back(item);
  }
  EXPECT_EQ(writeScene(run.state), 1);
  EXPECT_TRUE(run.host.shown.empty());
  return scene;
}

// Read, write, read the written file again: the same motions; and writing that second read
// gives back the first written file byte for byte.
TEST(WriterRoundTrip, ExampleScenesSurviveASaveAndGiveTheSameBytesTheSecondTime) {
  for (const char* example : {"character.lws", "stage.lws"}) {
    SCOPED_TRACE(example);
    TempFolder folder;
    const SceneValues first =
        readAndWrite(std::string(KEYLOOM_EXAMPLES) + "/" + example, folder.file("once.lws"));
    const SceneValues second = readAndWrite(folder.file("once.lws"), folder.file("twice.lws"));
    EXPECT_GT(first.items.size(), 1u);
    EXPECT_EQ(first, second);
    EXPECT_EQ(bytesOf(folder.file("once.lws")), bytesOf(folder.file("twice.lws")));
  }
}

}  // namespace
