// What a successful read puts into the state: frames, items, motions and keys, and the lines
// that each motion block takes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader_support.h"

namespace {

using reader_test::block;
using reader_test::kFrames;
using reader_test::ReaderRun;

TEST(ReaderScene, FillsFramesItemsMotionsAndKeys) {
  const std::string text = kFrames +                                  // lines 1-5
                           "LoadObject Objects/hero.lwo\n"            // 6
                           "ShowObject 6 3\n"                         // 7
                           "ObjectMotion (unnamed)\n"                 // 8
                           "  3\n  2\n"                               // 9, 10
                           "  1.5 -2 +3e1\n  0 1 0.25 -0.5 1\n"       // 11, 12
                           "  4 5 6\n  12 0 0 0 0\n"                  // 13, 14
                           "EndBehavior 2\n"                          // 15
                           "AddBone\nShowBone 1 4\n" + block("BoneMotion", {}) +  // 16-21
                           "AddLight\nShowLight 2 5\n" + block("LightMotion", {0}, 0) +
                           "ShowCamera 1 7\n" + block("CameraMotion", {0});
  ReaderRun run;
  ASSERT_EQ(run.read(text), 1);
  EXPECT_TRUE(run.messages().empty());
  EXPECT_EQ(run.state.scene.firstFrame, 1);
  EXPECT_EQ(run.state.scene.lastFrame, 60);
  ASSERT_EQ(run.state.scene.itemCount, 4);

  struct Expected {
    int32_t type, colour, line, lineCount, keyCount, lastKeyFrame, endBehavior, channels;
  };
  const Expected expected[] = {
      {ItemTypeObject, 3, 8, 8, 2, 12, 2, 3},
      {ItemTypeBone, 4, 18, 4, 0, 0, 1, 9},
      {ItemTypeLight, 5, 24, 6, 1, 0, 0, 9},
      {ItemTypeCamera, 7, 31, 6, 1, 0, 1, 9},
  };
  for (int32_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const SceneItem& item = run.item(i);
    const Expected& e = expected[i];
    EXPECT_EQ(item.itemType, e.type);
    EXPECT_EQ(item.colour, e.colour);
    EXPECT_EQ(item.motionLine, e.line);
    EXPECT_EQ(item.motionLineCount, e.lineCount);
    EXPECT_EQ(item.motion->keyCount, e.keyCount);
    EXPECT_EQ(item.motion->lastKeyFrame, e.lastKeyFrame);
    EXPECT_EQ(item.motion->endBehavior, e.endBehavior);
    EXPECT_EQ(item.motion->channelCount, e.channels);
    EXPECT_EQ(run.state.scene.itemSelected[i], 0);
  }

  const std::vector<const MotionKey*> keys = run.keys(0);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0]->values[0], 1.5);
  EXPECT_EQ(keys[0]->values[1], -2.0);
  EXPECT_EQ(keys[0]->values[2], 30.0);
  EXPECT_EQ(keys[0]->values[3], 0.0);  // the mark after the three channels
  EXPECT_EQ(keys[0]->frame, 0);
  EXPECT_EQ(keys[0]->linear, 1);
  EXPECT_EQ(keys[0]->tension, 0.25);
  EXPECT_EQ(keys[0]->continuity, -0.5);
  EXPECT_EQ(keys[0]->bias, 1.0);
  EXPECT_EQ(keys[1]->values[2], 6.0);
  EXPECT_EQ(keys[1]->frame, 12);
}

// Line numbers follow the rule of one line read of at most 255 characters, from "LWSC" as 1.
struct LineCase {
  const char* name;
  std::string text;
  std::vector<int32_t> lines;       // motionLine of each item
  std::vector<int32_t> lineCounts;  // motionLineCount of each item
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.name; }

class ReaderLines : public testing::TestWithParam<LineCase> {};

TEST_P(ReaderLines, HeaderLinesAndBlockSpans) {
  const LineCase& c = GetParam();
  ReaderRun run;
  ASSERT_EQ(run.read(c.text), 1) << testing::PrintToString(run.messages());
  ASSERT_EQ(run.state.scene.itemCount, static_cast<int32_t>(c.lines.size()));
  EXPECT_EQ(run.state.scene.trackCount, run.state.scene.itemCount);  // no envelopes read
  for (int32_t i = 0; i < run.state.scene.itemCount; ++i) {
    EXPECT_EQ(run.item(i).motionLine, c.lines[i]) << "item " << i;
    EXPECT_EQ(run.item(i).motionLineCount, c.lineCounts[i]) << "item " << i;
    EXPECT_EQ(run.item(i).trackKind, TrackKind::ItemMotion) << "item " << i;
    EXPECT_EQ(run.item(i).owner, -1) << "item " << i;
  }
}

std::string withoutEndBehavior(const std::string& block) {
  return block.substr(0, block.find("EndBehavior"));
}

const std::string kLong300(300, 'x');
const std::string kLong255(255, 'y');

// A key's values line padded with blanks to `length` characters with its line feed.
std::string valuesLine(size_t length) {
  std::string line = "  0 0 0 0 0 0 1 1 1";
  line.resize(length - 1, ' ');
  return line + "\n";
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderLines,
    testing::Values(
        // Lines 1-5 frames, 6-13 comments, object start on 13: its header is line 14.
        LineCase{"HeaderOnLine14",
                 kFrames + std::string(7, '\n') + "LoadObject a.lwo\n" +
                     block("ObjectMotion", {0, 5, 9}) + block("CameraMotion", {0}),
                 {14, 24}, {10, 6}},
        LineCase{"LongLineCountsTwice",
                 kFrames + kLong300 + "\n" + block("CameraMotion", {0}), {8}, {6}},
        LineCase{"FullLineLeavesItsBreakAsALine",
                 kFrames + kLong255 + "\n" + block("CameraMotion", {0}), {8}, {6}},
        LineCase{"BlankLinesAfterEndBehaviorCount",
                 kFrames + "AddLight\n" + block("LightMotion", {0}) + "\n\n  \n" +
                     block("CameraMotion", {0}),
                 {7, 16}, {6, 6}},
        LineCase{"RestOfEndBehaviorLineBelongsToBlock",
                 kFrames + "AddLight\n" + withoutEndBehavior(block("LightMotion", {0})) +
                     "EndBehavior 1 trailing words\n" + block("CameraMotion", {0}),
                 {7, 13}, {6, 6}},
        LineCase{"BlockOnOtherLines",
                 kFrames + "CameraMotion\n9 1 0 0 0 0 0 0 1 1 1 0 0 0 0 0\n\nEndBehavior 1\n",
                 {6}, {4}},
        // The key lines are counted as the key loop passes them: a line of 255 characters
        // with its break is one line read, one more makes two.
        LineCase{"KeyLinesAtTheLineLimit",
                 kFrames + "CameraMotion\n  9\n  3\n" + valuesLine(255) + "  0 0 0 0 0\n" +
                     valuesLine(256) + "  1 0 0 0 0\n" + valuesLine(254) +
                     "  2 0 0 0 0\nEndBehavior 1\nAddLight\n" + block("LightMotion", {0}),
                 {6, 18}, {11, 6}},
        LineCase{"BlankLinesAndCarriageReturnsBetweenKeys",
                 kFrames + "CameraMotion\n  9\n  2\n  0 0 0 0 0 0 1 1 1\r\n\r\n"
                           "  0 0 0.0 0.0 0.0\n\n\n0 0 0 0 0 0 1 1 1 \n  5 0 0.0 0.0 0.0\n"
                           "EndBehavior 1\nAddLight\n" + block("LightMotion", {0}),
                 {6, 18}, {11, 6}},
        LineCase{"EndBehaviorOnLastLineWithoutBreak",
                 kFrames + "CameraMotion\n9\n0\nEndBehavior 1", {6}, {4}},
        // A byte-order mark is part of line 1, and counts toward its length.
        LineCase{"ByteOrderMarkOnLineOne",
                 "\xEF\xBB\xBF" + kFrames + "AddLight\n" + block("LightMotion", {0, 4}) +
                     block("CameraMotion", {0}),
                 {7, 15}, {8, 6}},
        LineCase{"ByteOrderMarkMakesALongFirstLine",
                 "\xEF\xBB\xBFLWSC" + std::string(251, ' ') + "\n1\nFirstFrame 1\nLastFrame 2\n" +
                     block("CameraMotion", {0}),
                 {6}, {6}},
        // A CR that no LF follows ends a line, in the keys as anywhere.
        LineCase{"CarriageReturnsAlone",
                 "LWSC\r1\r\rFirstFrame 1\rLastFrame 60\rAddLight\rLightMotion\r  9\r  2\r"
                 "  0 0 0 0 0 0 1 1 1\r  0 0 0.0 0.0 0.0\r\r0 0 0 0 0 0 1 1 1 \r  5 0 0 0 0\r"
                 "EndBehavior 1\r\rCameraMotion\r9\r0\rEndBehavior 1\r",
                 {7, 17}, {9, 4}},
        LineCase{"MixedLineBreaks",
                 "LWSC\r\n1\n\rFirstFrame 1\r\nLastFrame 60\rCameraMotion\n  9\r\n  1\r"
                 "  0 0 0 0 0 0 1 1 1\r\r\n  0 0 0 0 0\nEndBehavior 1\r\nAddLight\r" +
                     block("LightMotion", {0}),
                 {6, 14}, {7, 6}},
        // Key lines that end in a CR alone, counted by the quick walks over long runs of them.
        LineCase{"ManyKeyLinesEndedByCarriageReturns",
                 [] {
                   std::string text = "LWSC\r1\rFirstFrame 1\rLastFrame 60\rCameraMotion\r9\r500\r";
                   for (int k = 0; k < 500; ++k) text += "0 0 0 0 0 0 1 1 1\r" + std::to_string(k) + " 0 0 0 0\r";
                   return text + "EndBehavior 1\rAddLight\r" + block("LightMotion", {0});
                 }(),
                 {5, 1010}, {1004, 6}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(ReaderScene, ShowLinesOutsideTheirItemAndRepeatedFrameLines) {
  const std::string text = "LWSC\nFirstFrame 4\nFirstFrame 9\nLastFrame 80\n"
                           "ShowCamera 1 5\n"  // colours the next item read: the light
                           "AddLight\n" + block("LightMotion", {0}) +
                           "ShowLight 1 6\n"  // after its header: passed over
                           + block("CameraMotion", {0});
  ReaderRun run;
  run.state.scene.lastFrame = -3;
  ASSERT_EQ(run.read(text), 1);
  EXPECT_EQ(run.state.scene.firstFrame, 9);
  EXPECT_EQ(run.state.scene.lastFrame, -3);
  EXPECT_EQ(run.item(0).colour, 5);
  EXPECT_EQ(run.item(1).colour, 0);
}

TEST(ReaderScene, UnreadableFrameAndColourNumbersKeepTheirValues) {
  const std::string text = "LWSC\nFirstFrame one\nLastFrame 99999999999\n"
                           "AddLight\nShowLight 1 red\n" + block("LightMotion", {0}) +
                           block("CameraMotion", {0});
  ReaderRun run;
  run.state.scene.firstFrame = 2;
  run.state.scene.lastFrame = 3;
  ASSERT_EQ(run.read(text), 1);
  EXPECT_EQ(run.state.scene.firstFrame, 2);
  EXPECT_EQ(run.state.scene.lastFrame, 3);
  EXPECT_EQ(run.item(0).colour, 0);
}

TEST(ReaderScene, CameraAloneAndFirstWordFollowedByAnything) {
  ReaderRun run;
  ASSERT_EQ(run.read("  LWSC garbage\nLastFrame 3\nFirstFrame 2\n" + block("CameraMotion", {0})), 1);
  EXPECT_EQ(run.state.scene.itemCount, 1);
  EXPECT_EQ(run.state.scene.firstFrame, 2);
  EXPECT_EQ(run.state.scene.lastFrame, 3);
  EXPECT_EQ(run.state.scene.rowOrder[0], 0);
  EXPECT_EQ(run.item(0).itemType, ItemTypeCamera);
}

// Only a version of 2 or more after the first word is another layout: version 1, a smaller
// number, a number that does not fit, or none at all read the file as they always did.
TEST(ReaderScene, VersionOneAndFilesWithoutALaterVersionReadAlike) {
  const std::string body = "FirstFrame 1\nLastFrame 60\nLoadObject a.lwo\n" +
                           block("ObjectMotion", {0, 4}) + block("CameraMotion", {0});
  std::string expected;
  for (const std::string second : {"1", "0", "-7", "1.9", "01", "99999999999", "Version 2"}) {
    SCOPED_TRACE(second);
    ReaderRun run;
    ASSERT_EQ(run.read("LWSC\n" + second + "\n" + body), 1);
    const std::string outcome = reader_test::readOutcome(run.state, true, run.host.shown);
    if (expected.empty()) expected = outcome;
    EXPECT_EQ(outcome, expected);
  }
  ReaderRun run;
  ASSERT_EQ(run.read("LWSC\n" + body), 1);
  EXPECT_EQ(run.state.scene.itemCount, 2);
  EXPECT_EQ(run.item(0).motionLine, 5);
}

TEST(ReaderScene, KeyCountOfZeroOrBelowGivesNoKeys) {
  for (const char* count : {"0", "-4"}) {
    SCOPED_TRACE(count);
    ReaderRun run;
    ASSERT_EQ(run.read(kFrames + "CameraMotion\n9\n" + count + "\nEndBehavior 1\n"), 1);
    EXPECT_EQ(run.item(0).motion->firstKey, nullptr);
    EXPECT_EQ(run.item(0).motion->keyCount, 0);
    EXPECT_EQ(run.item(0).motion->lastKeyFrame, 0);
  }
}

TEST(ReaderScene, FifteenChannelsLeaveTheLastPlaceForTheMark) {
  std::string values;
  for (int i = 1; i <= 15; ++i) values += std::to_string(i) + " ";
  ReaderRun run;
  ASSERT_EQ(run.read(kFrames + "CameraMotion\n15\n1\n" + values + "\n3 0 0 0 0\nEndBehavior 1\n"),
            1);
  const MotionKey& key = *run.keys(0).at(0);
  EXPECT_EQ(key.values[14], 15.0);
  EXPECT_EQ(key.values[15], 0.0);
  EXPECT_EQ(key.frame, 3);
}

// A file is read a piece at a time: numbers, blanks, long lines and whole blocks that run
// across the pieces must read as they do from memory (ReaderRun compares the two).
TEST(ReaderScene, LargeTextReadsAcrossPieces) {
  const std::string longNumber = "0.5" + std::string(6000, '0');
  std::string keys;
  const int keyCount = 400;
  for (int k = 0; k < keyCount; ++k) {
    const std::string value = std::to_string(k * 37 % 1000) + "." + std::to_string(k % 7);
    keys += "-" + value + " " + std::string(k % 13, ' ') + "1e" + std::to_string(k % 5) +
            " 0.125 1 2 3 4 5 6\n  " + std::to_string(k) + " 0 0.0 0.5 -1\n";
  }
  const std::string text = kFrames + std::string(9000, 'c') + "\n" +       // lines 6-41
                           "LoadObject a.lwo\nObjectMotion (unnamed)\n9\n" +  // 42-45
                           std::to_string(keyCount) + "\n" + keys + "EndBehavior 2\n" +
                           "AddLight\nLightMotion\n9 1 " + longNumber +
                           std::string(5000, ' ') + std::string(3000, '\n') +
                           " 2 3 4 5 6 7 8 9\n7 0 0 0 0\nEndBehavior 1\n" +
                           block("CameraMotion", {0});
  ReaderRun run;
  ASSERT_EQ(run.read(text), 1) << testing::PrintToString(run.messages());
  ASSERT_EQ(run.state.scene.itemCount, 3);
  EXPECT_EQ(run.item(0).motionLine, 43);
  EXPECT_EQ(run.item(0).motionLineCount, 3 + 2 * keyCount + 1);
  const std::vector<const MotionKey*> objectKeys = run.keys(0);
  ASSERT_EQ(objectKeys.size(), static_cast<size_t>(keyCount));
  EXPECT_EQ(objectKeys[399]->values[0], -(399 * 37 % 1000 + 0.0));
  EXPECT_EQ(objectKeys[399]->values[1], 1e4);
  EXPECT_EQ(objectKeys[399]->frame, 399);
  const MotionKey& lightKey = *run.keys(1).at(0);
  EXPECT_EQ(lightKey.values[0], 0.5);
  EXPECT_EQ(lightKey.values[1], 2.0);
  EXPECT_EQ(lightKey.frame, 7);
  // The header, the long line in reads of 255, the blank lines, the last three lines.
  const size_t longLine = 4 + longNumber.size() + 5000 + 1;
  EXPECT_EQ(run.item(1).motionLineCount, static_cast<int32_t>(1 + (longLine + 254) / 255 + 2999 + 3));
}

// Keys out of frame order in the file stand in frame order in the motion: lastKeyFrame is the
// frame of the list's last key, the highest, as every key operation keeps it.
TEST(ReaderScene, LastKeyFrameIsTheFrameOfTheListsLastKey) {
  ReaderRun run;
  ASSERT_EQ(run.read(kFrames + block("CameraMotion", {0, 30, 10})), 1);
  EXPECT_EQ(run.item(0).motion->lastKeyFrame, 30);
  EXPECT_EQ(run.item(0).motion->keyCount, 3);
}

}  // namespace
