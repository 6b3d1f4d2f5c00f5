// Every way a read fails, with the reports it gives in order.
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/report.h"
#include "entry/temp_folder.h"
#include "reader_support.h"

namespace {

using reader_test::block;
using reader_test::kFrames;
using reader_test::ReaderRun;

const std::string kCamera = block("CameraMotion", {0});

// One damaged or incomplete scene and the complete list of reports its read must give.
struct FailureCase {
  const char* name;
  std::string text;
  // One string per report, in the order given. A newline inside a string separates the two lines
  // of one report, whereas {"1", kRead} means two reports, one after the other.
  std::vector<std::string> reports;
  // Which request for a motion the host refuses, counted from 1; the default 0 refuses none. With
  // 2, the object gets its motion and the camera's request fails.
  long long refuseMotionCall = 0;
};

// googletest finds this through the namespace of FailureCase, so it has to stay beside the type.
// Without it a failed case would be printed as the raw bytes of the struct instead of its name.
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class ReaderFailure : public testing::TestWithParam<FailureCase> {};

// Compares the whole list of messages, so an extra report or a changed order fails a case just as
// a missing report does. The refusal has to be set before the read, which is when the motions are
// requested.
TEST_P(ReaderFailure, ReportsInOrderAndFails) {
  const FailureCase& c = GetParam();
  ReaderRun run;
  run.host.refuseMotionCall = c.refuseMotionCall;
  EXPECT_EQ(run.read(c.text), 0);
  EXPECT_EQ(run.messages(), c.reports);
}

// Has to stay above kNoFrames and kNoMotion: globals of one source file are initialised in the
// order they are written, and those two copy this string at start-up.
const std::string kRead = kMsgReadFailed;
const std::string kNotScene = kMsgNotScene;
const std::string kObject = "LoadObject a.lwo\n";
const std::string kNoFrames = kRead + "\nThe file has no FirstFrame and LastFrame lines";
const std::string kNoMotion = kRead + "\nAn item has no motion block";
std::string unreadableAt(int line) {
  return kRead + "\nThe block at line " + std::to_string(line) + " cannot be read";
}
std::string noItemAt(int line) {
  return kRead + "\nThe block at line " + std::to_string(line) + " belongs to no item";
}
// Accepted only as the very first bytes of the file: a single blank ahead of it makes the text no
// scene. It adds no line to the count.
const std::string kMark = "\xEF\xBB\xBF";
// A line that one line read cuts in two: it counts as two lines.
const std::string kLongLine = "Comment " + std::string(292, 'x') + "\n";

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderFailure,
    testing::Values(
        FailureCase{"Empty", "", {kNotScene}},
        FailureCase{"LowerCase", "lwsc\n1\n", {kNotScene}},
        FailureCase{"LongerWord", "LWSCX\n1\n", {kNotScene}},
        FailureCase{"OtherWordFirst", "\n  Scene LWSC\n", {kNotScene}},
        FailureCase{"MarkBeforeOtherWord", kMark + "LWSX\n1\n", {kNotScene}},
        FailureCase{"MarkNotAtTheStart", " " + kMark + "LWSC\n1\n", {kNotScene}},
        FailureCase{"OnlyBlanksAfterWord", "LWSC \n\n\t\r\n", {kNoFrames}},
        FailureCase{"OnlyMarkAndWord", kMark + "LWSC", {kNoFrames}},
        FailureCase{"NoFrameLines", "LWSC\n1\nLoadObject a.lwo\n", {kNoFrames}},
        FailureCase{"OneFrameLine", "LWSC\n1\nFirstFrame 1\n" + kCamera, {kNoFrames}},
        FailureCase{"OneFrameLineCrOnly", "LWSC\r1\rFirstFrame 1\rCameraMotion\r", {kNoFrames}},
        FailureCase{"EndsInObject", kFrames + kObject + "ShowObject 6 2\n", {"1", kRead}},
        FailureCase{"EndsInNullObject", kFrames + "AddNullObject n\n", {"1", kRead}},
        FailureCase{"EndsInBone", kFrames + kObject + block("ObjectMotion", {0}) + "AddBone\n",
                    {"2", kRead}},
        FailureCase{"EndsInLight", kFrames + "AddLight\nLightName key\n", {"3", kRead}},
        FailureCase{"NoMotionGiven", kFrames + kCamera, {kRead}, 1},
        FailureCase{"SecondMotionRefused", kFrames + kObject + block("ObjectMotion", {0}) + kCamera,
                    {kRead}, 2},
        FailureCase{"TooManyChannels", kFrames + "CameraMotion\n16\n0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"NegativeChannels", kFrames + "CameraMotion\n-1\n0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"ChannelCountNotANumber", kFrames + "CameraMotion\nnine\n0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"KeyCountOutOfRange",
                    kFrames + "CameraMotion\n9\n2147483648\nEndBehavior 1\n", {unreadableAt(6)}},
        FailureCase{"FrameOutOfRange",
                    kFrames + "CameraMotion\n1\n1\n0\n-2147483649 0 0 0 0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"ValueNotANumber",
                    kFrames + "CameraMotion\n2\n1\n0 x\n0 0 0 0 0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"ExponentWithoutDigits",
                    kFrames + "CameraMotion\n1\n1\n1e\n0 0 0 0 0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"FewerKeysThanCounted", kFrames + "CameraMotion\n9\n2\n" +
                                                "0 0 0 0 0 0 1 1 1\n0 0 0 0 0\nEndBehavior 1\n",
                    {unreadableAt(6)}},
        FailureCase{"EndsBeforeEndBehavior", kFrames + "CameraMotion\n9\n0\n", {unreadableAt(6)}},
        FailureCase{"EndBehaviorWithoutValue", kFrames + "CameraMotion\n9\n0\nEndBehavior\n",
                    {unreadableAt(6)}},
        // The header's line as the reader counts lines: after a long line, after a byte-order
        // mark (on line 1), after lines that end in a CR alone, and in a block after others.
        FailureCase{"BlockAfterLongLine", kFrames + kLongLine + "CameraMotion\n16\n0\n",
                    {unreadableAt(8)}},
        FailureCase{"BlockAfterMark", kMark + kFrames + "CameraMotion\n16\n0\n",
                    {unreadableAt(6)}},
        FailureCase{"BlockAfterCrOnlyLines",
                    "LWSC\r1\r\rFirstFrame 1\rLastFrame 60\r\rCameraMotion\r9\r0\r",
                    {unreadableAt(7)}},
        FailureCase{"SecondBlockDamaged",
                    kFrames + kObject + block("ObjectMotion", {0, 5}) + "CameraMotion\n9\n1\n",
                    {unreadableAt(15)}},
        FailureCase{"SecondCamera", kFrames + kCamera + kCamera, {noItemAt(12)}},
        FailureCase{"ItemsBeforeFrameLinesNotCounted",
                    "LWSC\n" + kObject + block("ObjectMotion", {0}) +
                        "FirstFrame 1\nLastFrame 2\n" + kCamera,
                    {noItemAt(11)}},
        FailureCase{"NoCameraMotion", kFrames + kObject + block("ObjectMotion", {0}), {kNoMotion}},
        FailureCase{"ObjectWithoutBlockBeforeNext",
                    kFrames + kObject + kObject + block("ObjectMotion", {0}) + kCamera,
                    {kNoMotion}}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A scene of a later format version lays each motion out channel by channel; read as this
// layout its numbers would land in the wrong places. It is refused at its version, however
// the white space around the version stands, before anything is asked for or allocated, and
// the second line of the report names the version, so that it is not taken for a damaged file.
TEST(ReaderFailure, LaterFormatVersionIsRefusedBeforeAnythingIsAllocated) {
  // Nine channels, each with a key count of its own: 2 for the first and 1 for each of the others.
  // Frame lines and a camera are present, so the read has no earlier reason to fail than the
  // version.
  const std::string body =
      "\nFirstFrame 1\nLastFrame 60\n\nLoadObject a.lwo\nObjectMotion (unnamed)\n  9\n"
      "  2\n  0.5 0 0 0 0\n  1.5 30 0 0 0 0\n  1\n  0 0 0 0 0\n  1\n  0 0 0 0 0\n"
      "  1\n  0 0 0 0 0\n  1\n  0 0 0 0 0\n  1\n  0 0 0 0 0\n  1\n  1 0 0 0 0\n"
      "  1\n  1 0 0 0 0\n  1\n  1 0 0 0 0\nEndBehavior 1\n" + kCamera;
  // The version may stand on the line of the first word or after empty lines, with a plus sign or
  // with words behind it. The report gives the number, not its spelling: "+2" is named as 2.
  const std::pair<std::string, std::string> heads[] = {
      {"LWSC\n2\n", "2"},          {"LWSC\n3\n", "3"},
      {"LWSC 2\n", "2"},            {"  LWSC\r\n\r\n  +2\r\n", "2"},
      {"LWSC\n2147483647\n", "2147483647"}, {"LWSC\n2 extra words\n", "2"}};
  for (const auto& [head, version] : heads) {
    SCOPED_TRACE(head);
    ReaderRun run;
    EXPECT_EQ(run.read(head + body), 0);
    ASSERT_EQ(run.host.shown.size(), 1u);
    EXPECT_EQ(run.host.shown[0].first, kRead);
    EXPECT_TRUE(run.host.shown[0].hasSecond);
    EXPECT_EQ(run.host.shown[0].second,
              "This scene has format version " + version + "; only version 1 can be read");
    // Zero counts and null pointers show that the refusal comes before the items are counted, not
    // merely before they are filled.
    EXPECT_EQ(run.state.scene.itemCount, 0);
    EXPECT_EQ(run.state.scene.items, nullptr);
    EXPECT_EQ(run.state.scene.itemSelected, nullptr);
    EXPECT_EQ(run.state.scene.rowOrder, nullptr);
    EXPECT_EQ(run.host.newMotionCalls, 0);
  }
}

// The first key, value 1 at frame 5, is whole; the second breaks off at "zero". The motion must
// hold just the first, and its keyCount must agree with the list, though the block announced two
// keys.
TEST(ReaderFailure, KeyOfABrokenBlockIsNotHandedOver) {
  ReaderRun run;
  ASSERT_EQ(run.read(kFrames + "CameraMotion\n1\n2\n1\n5 0 0 0 0\n2\n6 0 0 zero 0\n"), 0);
  const std::vector<const MotionKey*> keys = run.keys(0);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0]->frame, 5);
  EXPECT_EQ(run.state.scene.items[0].motion->keyCount, 1);
}

// A failed read frees nothing and leaves the scene consistent for whoever tears it down. The three
// items are the object, the light and the camera, which is counted although the text has no block
// for it. The light never reached its motion, so its pointer must be null rather than left unset.
TEST(ReaderFailure, LeavesWhatItAllocatedToTheTeardown) {
  ReaderRun run;
  ASSERT_EQ(run.read(kFrames + kObject + block("ObjectMotion", {0, 3}) + "AddLight\n"), 0);
  EXPECT_EQ(run.state.scene.itemCount, 3);
  ASSERT_NE(run.state.scene.items, nullptr);
  ASSERT_NE(run.state.scene.itemSelected, nullptr);
  ASSERT_NE(run.state.scene.rowOrder, nullptr);
  EXPECT_EQ(run.keys(0).size(), 2u);
  EXPECT_EQ(run.state.scene.items[1].motion, nullptr);
}

// The file-level checks come ahead of any reading of the text.
class ReadSceneFile : public testing::Test {
 protected:
  void usePath(const std::string& path) {
    // Strictly less, because strcpy also writes the terminating null into the fixed array.
    ASSERT_LT(path.size(), sizeof run.state.scene.scenePath);
    std::strcpy(run.state.scene.scenePath, path.c_str());
  }
  TempFolder folder;
  ReaderRun run;
};

// The file itself is a good scene, so the failure can only come from the host's answer. The
// attempt is still recorded in loadedScenes, and the report has no second line.
TEST_F(ReadSceneFile, HostLoadFailureStopsBeforeTheFileIsRead) {
  folder.write("a.lws", kFrames + kCamera);
  usePath(folder.file("a.lws"));
  run.host.loadResult = 0;
  EXPECT_EQ(readScene(run.state), 0);
  EXPECT_EQ(run.messages(), std::vector<std::string>{kRead});
  EXPECT_EQ(run.host.loadedScenes, std::vector<std::string>{folder.file("a.lws")});
  EXPECT_EQ(run.host.newMotionCalls, 0);
}

// A refused scene ends the run before the main panel: no save file is made, and the host
// loads nothing but the source.
TEST(ReadSceneFileVersion, LaterFormatVersionEndsTheRunWithNothingWritten) {
  for (const char* version : {"2", "3"}) {
    SCOPED_TRACE(version);
    TempFolder folder;
    ReaderRun run;
    const std::string source =
        "LWSC\n" + std::string(version) + "\n\nFirstFrame 1\nLastFrame 60\n" + kCamera;
    folder.write("later.lws", source);
    std::strcpy(run.state.scene.scenePath, folder.file("later.lws").c_str());
    std::strcpy(run.state.scene.savePath, folder.file("saved.lws").c_str());
    // Saves only after a successful read. If the version were let through, saved.lws would appear
    // and the check below would fail.
    if (readScene(run.state) != 0) saveEditedScene(run.state);
    ASSERT_EQ(run.host.shown.size(), 1u);
    EXPECT_EQ(run.host.shown[0].first, kRead);
    EXPECT_EQ(run.host.shown[0].second, "This scene has format version " + std::string(version) +
                                            "; only version 1 can be read");
    EXPECT_EQ(run.host.loadedScenes, std::vector<std::string>{folder.file("later.lws")});
    EXPECT_FALSE(std::filesystem::exists(folder.file("saved.lws")));
    EXPECT_EQ(folder.readText("later.lws"), source);
  }
}

// Here the host's load succeeds and opening the file is what fails, so the report is a different
// one and its second line is the path.
TEST_F(ReadSceneFile, MissingFileCannotBeOpened) {
  usePath(folder.file("missing.lws"));
  EXPECT_EQ(readScene(run.state), 0);
  ASSERT_EQ(run.host.shown.size(), 1u);
  EXPECT_EQ(run.host.shown[0].first, kMsgOpenFailed);
  EXPECT_EQ(run.host.shown[0].second, folder.file("missing.lws"));
}

TEST_F(ReadSceneFile, ReadsTheFileTheHostLoaded) {
  folder.write("a.lws", kFrames + kCamera);
  usePath(folder.file("a.lws"));
  run.host.items = {{7, ItemTypeCamera, 0, 0, "Camera"}};
  ASSERT_EQ(readScene(run.state), 1);
  EXPECT_TRUE(run.messages().empty());
  EXPECT_EQ(run.host.loadedScenes, std::vector<std::string>{folder.file("a.lws")});
  EXPECT_EQ(run.state.scene.itemCount, 1);
  // The scene text holds no ids, so 7 can only have come from the host's item list, matched to the
  // camera.
  EXPECT_EQ(run.item(0).itemId, 7u);
}

}  // namespace
