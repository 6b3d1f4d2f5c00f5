// A line longer than one line read (255 characters) is read as several pieces, and only its
// first piece can begin with a keyword: the tail of a long name or comment that happens to
// begin "FirstFrame" or "LoadObject" is neither a frame line nor an item, in every pass of the
// reader and in the writer's copy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "entry/temp_folder.h"
#include "scene/reader_support.h"
#include "scene/scene_text.h"
#include "scene/test_writer_support.h"

namespace {

using reader_test::block;
using reader_test::kFrames;
using reader_test::ReaderRun;

// A line of 255 characters up to `tail`, which so begins the line's second piece.
std::string longLine(const std::string& tail) { return std::string(255, '-') + tail + "\n"; }

// The tails that would each count as a line of their own if the piece were tested.
const char* const kTails[] = {"FirstFrame 99", "LastFrame 99", "LoadObject x", "AddNullObject x",
                              "AddBone", "AddLight", "ShowCamera 1 5", "CameraMotion (unnamed)",
                              "ObjectMotion (unnamed)", "ShowObject 1 4"};

// Each pass meets the long line: ahead of the frame lines (the frame scan), between them and
// the items (the count pass, and the main pass between items), inside an object (its walk to
// its motion header) and after a motion block, where the main pass goes on after a token read.
TEST(LongLinePieces, NeverBeginWithAKeywordInAnyPassOfTheReader) {
  const std::string object = "LoadObject a.lwo\nShowObject 1 3\n";
  const std::string objectBlock = block("ObjectMotion (unnamed)", {0, 10});
  const std::string camera = "ShowCamera 1 2\n" + block("CameraMotion (unnamed)", {0});
  for (const char* tail : kTails) {
    SCOPED_TRACE(tail);
    const std::string line = longLine(tail);
    const std::string places[] = {
        "LWSC\n1\n" + line + "FirstFrame 1\nLastFrame 60\n" + object + objectBlock + camera,
        "LWSC\n1\nFirstFrame 1\nLastFrame 60\n" + line + object + objectBlock + camera,
        "LWSC\n1\nFirstFrame 1\nLastFrame 60\nLoadObject a.lwo\n" + line +
            "ShowObject 1 3\n" + objectBlock + camera,
        "LWSC\n1\nFirstFrame 1\nLastFrame 60\n" + object + objectBlock + line + camera,
    };
    for (const std::string& text : places) {
      ReaderRun run;
      ASSERT_EQ(run.read(text), 1) << text;
      EXPECT_TRUE(run.host.shown.empty());
      EXPECT_EQ(run.state.scene.firstFrame, 1);
      EXPECT_EQ(run.state.scene.lastFrame, 60);
      ASSERT_EQ(run.state.scene.itemCount, 2);
      EXPECT_EQ(run.item(0).itemType, ItemTypeObject);
      EXPECT_EQ(run.item(0).colour, 3);
      EXPECT_EQ(run.keys(0).size(), 2u);
      EXPECT_EQ(run.item(1).itemType, ItemTypeCamera);
      EXPECT_EQ(run.item(1).colour, 2);
    }
  }
}

// The number of the line, by the line rule, that begins at `offset` of `text`.
int32_t lineNumberAt(const std::string& text, size_t offset) {
  int32_t number = 1;
  for (size_t at = 0; at < offset; ++number) at += lineLength(text.data() + at, text.size() - at);
  return number;
}

// An item whose start line is longer than one line read, then the next item: the count of
// items passes over the long line's tail and the block after it 64 characters at a time from
// where its first piece ended, so the next start line is moved over every place within two
// chunks of that scan. A tail of capitals that could begin a start word stops each chunk of
// the scan; one of other characters lets it pass.
TEST(LongLinePieces, ALongStartLineBeforeTheNextItemAtEveryPlaceOfTheScan) {
  struct Pair {
    const char* longStart;
    const char* nextStart;
    const char* nextShow;
    const char* nextHeader;
    int32_t nextType;
  };
  const Pair pairs[] = {
      {"LoadObject ", "AddNullObject n", "ShowObject 1 5", "ObjectMotion (unnamed)",
       ItemTypeObject},
      {"AddNullObject ", "AddLight", "ShowLight 1 5", "LightMotion (unnamed)", ItemTypeLight},
  };
  const std::string camera = "ShowCamera 1 2\n" + block("CameraMotion (unnamed)", {0});
  for (const Pair& pair : pairs) {
    for (const char filler : {'-', 'A'}) {
      for (size_t shift = 0; shift < 2 * 64; ++shift) {
        SCOPED_TRACE(std::string(pair.longStart) + filler + " moved by " + std::to_string(shift));
        const std::string head = kFrames;
        const std::string longLine =
            pair.longStart + std::string(256 + shift - std::strlen(pair.longStart), filler) + "\n";
        const std::string first =
            longLine + "ShowObject 1 3\n" + block("ObjectMotion (unnamed)", {0});
        const std::string next = std::string(pair.nextStart) + "\n" + pair.nextShow + "\n" +
                                 block(pair.nextHeader, {0, 10});
        const std::string text = head + first + next + camera;
        ReaderRun run;
        ASSERT_EQ(run.read(text), 1);
        EXPECT_TRUE(run.host.shown.empty());
        ASSERT_EQ(run.state.scene.itemCount, 3);
        EXPECT_EQ(run.item(0).itemType, ItemTypeObject);
        EXPECT_EQ(run.item(0).colour, 3);
        EXPECT_EQ(run.keys(0).size(), 1u);
        EXPECT_EQ(run.item(0).motionLine,
                  lineNumberAt(text, head.size() + first.find("ObjectMotion")));
        EXPECT_EQ(run.item(1).itemType, pair.nextType);
        EXPECT_EQ(run.item(1).colour, 5);
        EXPECT_EQ(run.keys(1).size(), 2u);
        EXPECT_EQ(run.item(1).motionLine,
                  lineNumberAt(text, head.size() + first.size() + next.find(pair.nextHeader)));
        EXPECT_EQ(run.item(2).itemType, ItemTypeCamera);
      }
    }
  }
}

// The first piece is tested as any line, and so is a line that follows a read of exactly 255
// characters that ended with its line break.
TEST(LongLinePieces, TheFirstPieceAndTheLineAfterAWholeLineAreTestedAsAlways) {
  ReaderRun run;
  const std::string whole = std::string(254, '-') + "\n";  // 255 characters with its break
  ASSERT_EQ(run.read("LWSC\n1\n" + whole + "FirstFrame 7" + std::string(300, ' ') +
                     "\nLastFrame 60\n" + block("CameraMotion", {0})),
            1);
  EXPECT_EQ(run.state.scene.firstFrame, 7);
  EXPECT_EQ(run.state.scene.itemCount, 1);
}

// Read and saved: the long line's tail is copied as it stands, not made a frame line, and the
// file is not refused for an item it does not hold.
TEST(LongLinePieces, ASavedSceneKeepsTheLongLineUnchanged) {
  const std::string line = std::string(255, '#') + "FirstFrame 99 LoadObject x" +
                           std::string(300 - 255 - 26, '#') + "\n";
  ASSERT_EQ(line.size(), 301u);
  const std::string source = "LWSC\n1\n\nFirstFrame 1\nLastFrame 60\n" + line +
                             "ShowCamera 1 2\n" + line + block("CameraMotion (unnamed)", {0}) +
                             line;
  TempFolder folder;
  folder.write("source.lws", source);
  ReaderRun run;
  writer_test::setPath(run.state.scene.scenePath, folder.file("source.lws"));
  writer_test::setPath(run.state.scene.savePath, folder.file("saved.lws"));
  ASSERT_EQ(readScene(run.state), 1);
  EXPECT_TRUE(run.host.shown.empty());
  EXPECT_EQ(run.state.scene.itemCount, 1);
  ASSERT_EQ(saveEditedScene(run.state), SceneSaved);
  const std::string saved = folder.readText("saved.lws");
  const std::string expected =
      "LWSC\n1\n\nFirstFrame 1\nLastFrame 60\n" + line + "ShowCamera 1 2\n" + line +
      "CameraMotion (unnamed)\n  9\n  1\n  0.000000 0.000000 0.000000 0.000000 0.000000 "
      "0.000000 1.000000 1.000000 1.000000 \n  0 0 0.000000 0.000000 0.000000\nEndBehavior 1\n" +
      line;
  EXPECT_EQ(saved, expected);
}

}  // namespace
