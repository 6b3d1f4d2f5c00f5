#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "entry/temp_folder.h"
#include "scene/reader_support.h"
#include "scene/test_writer_support.h"

namespace {

using reader_test::ReaderRun;
using writer_test::asWritten;
using writer_test::bytesOf;
using writer_test::setPath;

// What a read gives, in plain values, so that two reads can be compared after their runs end.
struct KeyValues {
  int32_t frame;
  int32_t linear;
  std::vector<double> numbers;  // the channels, tension, continuity, bias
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

SceneValues valuesOf(const ReaderRun& run) {
  SceneValues scene{run.state.scene.firstFrame, run.state.scene.lastFrame, {}};
  for (int32_t i = 0; i < run.state.scene.itemCount; ++i) {
    const Motion& motion = *run.item(i).motion;
    ItemValues item{run.item(i).itemType, motion.keyCount, motion.lastKeyFrame,
                    motion.endBehavior, motion.channelCount, {}};
    for (const MotionKey* key : run.keys(i)) {
      KeyValues values{key->frame, key->linear,
                       {key->values, key->values + motion.channelCount}};
      values.numbers.insert(values.numbers.end(), {key->tension, key->continuity, key->bias});
      item.keys.push_back(values);
    }
    scene.items.push_back(item);
  }
  return scene;
}

// Reads `source`, writes it to `saved` and gives what was read, which the write leaves as it
// was.
SceneValues readAndWrite(const std::string& source, const std::string& saved) {
  ReaderRun run;
  setPath(run.state.scene.scenePath, source);
  setPath(run.state.scene.savePath, saved);
  EXPECT_EQ(readScene(run.state), 1);
  const SceneValues scene = valuesOf(run);
  EXPECT_EQ(saveEditedScene(run.state), SceneSaved);
  EXPECT_TRUE(run.host.shown.empty());
  EXPECT_EQ(valuesOf(run), scene);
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

// A scene that the writer saved once, given a byte-order mark and each kind of line break,
// reads as before and is saved again byte for byte (on Windows with each LF as CR LF): the
// mark stays on line 1, and every line ends as it did.
TEST(WriterRoundTrip, AByteOrderMarkAndEveryKindOfLineBreakAreKept) {
  TempFolder folder;
  const SceneValues original =
      readAndWrite(std::string(KEYLOOM_EXAMPLES) + "/stage.lws", folder.file("once.lws"));
  std::string lines = bytesOf(folder.file("once.lws"));
  for (size_t at = lines.find("\r\n"); at != std::string::npos; at = lines.find("\r\n", at)) {
    lines.erase(at, 1);
  }
  for (const std::string lineBreak : {"\n", "\r", "\r\n"}) {
    SCOPED_TRACE(lineBreak == "\n" ? "LF" : lineBreak == "\r" ? "CR" : "CR LF");
    std::string source = "\xEF\xBB\xBF";
    for (const char c : lines) source += c == '\n' ? lineBreak : std::string(1, c);
    folder.write("marked.lws", source);
    EXPECT_EQ(readAndWrite(folder.file("marked.lws"), folder.file("saved.lws")), original);
    EXPECT_EQ(bytesOf(folder.file("saved.lws")), asWritten(source));
  }
}

// Motions with other channel counts than nine keep theirs: a twelve-channel object loses none,
// a six-channel camera gains none, and a nine-channel light is written as always.
TEST(WriterRoundTrip, EachMotionIsSavedWithItsOwnChannels) {
  TempFolder folder;
  const std::string frames = "LWSC\n1\nFirstFrame 0\nLastFrame 30\n";
  folder.write("source.lws",
               frames +
                   "LoadObject Objects/rig.lwo\nObjectMotion (unnamed)\n  12\n  2\n"
                   "  1 2 3 4 5 6 7 8 9 10 11 12\n  0 0 0 0 0\n"
                   "  -1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12.5\n  30 1 0.5 0 0\n"
                   "EndBehavior 1\n"
                   "AddLight\nLightMotion (unnamed)\n  9\n  1\n  0 0 0 0 0 0 1 1 1\n"
                   "  0 0 0 0 0\nEndBehavior 1\n"
                   "CameraMotion (unnamed)\n  6\n  1\n  0 1.5 -8 0 0 0\n  0 0 0 0 0\n"
                   "EndBehavior 2\n");
  const SceneValues first = readAndWrite(folder.file("source.lws"), folder.file("once.lws"));
  ASSERT_EQ(first.items.size(), 3u);
  EXPECT_EQ(first.items[0].channelCount, 12);
  EXPECT_EQ(first.items[2].channelCount, 6);
  EXPECT_EQ(folder.readText("once.lws"),
            "LWSC\n1\nFirstFrame 0\nLastFrame 30\n"
            "LoadObject Objects/rig.lwo\nObjectMotion (unnamed)\n  12\n  2\n"
            "  1.000000 2.000000 3.000000 4.000000 5.000000 6.000000 7.000000 8.000000 "
            "9.000000 10.000000 11.000000 12.000000 \n"
            "  0 0 0.000000 0.000000 0.000000\n"
            "-1.000000 -2.000000 -3.000000 -4.000000 -5.000000 -6.000000 -7.000000 -8.000000 "
            "-9.000000 -10.000000 -11.000000 -12.500000 \n"
            "  30 1 0.500000 0.000000 0.000000\n"
            "EndBehavior 1\n"
            "AddLight\nLightMotion (unnamed)\n  9\n  1\n"
            "  0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 \n"
            "  0 0 0.000000 0.000000 0.000000\n"
            "EndBehavior 1\n"
            "CameraMotion (unnamed)\n  6\n  1\n"
            "  0.000000 1.500000 -8.000000 0.000000 0.000000 0.000000 \n"
            "  0 0 0.000000 0.000000 0.000000\n"
            "EndBehavior 2\n");
  const SceneValues second = readAndWrite(folder.file("once.lws"), folder.file("twice.lws"));
  EXPECT_EQ(first, second);
}

}  // namespace
