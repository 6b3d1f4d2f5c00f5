#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/report.h"
#include "scene/scene_source.h"
#include "scene/test_writer_support.h"

namespace writer_test {
namespace {

const Channels kRest = {0, 0, 0, 0, 0, 0, 1, 1, 1};

// The block of a light with one key takes six lines. Every line of the saved file, made or
// copied, ends as the source's lines do (on Windows text mode ends them all in CR LF).
TEST(WriterScene, WritesTheSixLineBlockWithTheSourcesLineBreaks) {
  const std::string source =
      "LWSC\n1\nFirstFrame 1\nLastFrame 60\nAddLight\n"
      "LightMotion (unnamed)\n  9\n  1\n  0 0 0 0 0 0 1 1 1\n  0 0 0 0 0\nEndBehavior 1\n"
      "LightColor 1 1 1\n";
  const std::string saved =
      "LWSC\n1\nFirstFrame 1\nLastFrame 60\nAddLight\n"
      "LightMotion (unnamed)\n"
      "  9\n"
      "  1\n"
      "  0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 \n"
      "  0 0 0.000000 0.000000 0.000000\n"
      "EndBehavior 1\n"
      "LightColor 1 1 1\n";
  for (const std::string lineBreak : {"\n", "\r\n", "\r"}) {
    SCOPED_TRACE(lineBreak == "\n" ? "LF" : lineBreak == "\r" ? "CR" : "CR LF");
    WriterRun run;
    run.source(withLineBreaks(source, lineBreak));
    run.state.scene.firstFrame = 1;
    run.state.scene.lastFrame = 60;
    run.key(run.item(ItemTypeLight, 6, 6), 0, kRest);
    run.saveAs("saved.lws");

    EXPECT_EQ(run.write(), 1);
    EXPECT_EQ(bytesOf(run.folder.file("saved.lws")),
              asWritten(withLineBreaks(saved, lineBreak)));
    EXPECT_TRUE(run.host.shown.empty());
    EXPECT_EQ(run.host.loadedScenes, std::vector<std::string>{run.state.scene.savePath});
  }
}

// In a file of mixed line breaks each line made ends as the source line it stands for: a frame
// line as itself, every line of a block as the block's EndBehavior line, and a line that stands
// for the last line, which has no break, as the first line.
TEST(WriterScene, EachMadeLineEndsAsTheSourceLineItStandsFor) {
  const std::string source =
      "LWSC\r\n1\nFirstFrame 1\rLastFrame 60\nAddLight\r"
      "LightMotion (unnamed)\n  9\n  1\r  0 0 0 0 0 0 1 1 1\n  0 0 0 0 0\nEndBehavior 1\r"
      "LightColor 1 1 1\n"
      "CameraMotion (unnamed)\r  9\r  0\rEndBehavior 1";
  const std::string saved =
      "LWSC\r\n1\nFirstFrame 1\rLastFrame 60\nAddLight\r"
      "LightMotion (unnamed)\r  9\r  1\r"
      "  0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 \r"
      "  0 0 0.000000 0.000000 0.000000\rEndBehavior 1\r"
      "LightColor 1 1 1\n"
      "CameraMotion (unnamed)\r\n  9\r\n  0\r\n  EndBehavior 1\r\n";
  WriterRun run;
  run.source(source);
  run.state.scene.firstFrame = 1;
  run.state.scene.lastFrame = 60;
  run.key(run.item(ItemTypeLight, 6, 6), 0, kRest);
  run.item(ItemTypeCamera, 13, 4);
  run.saveAs("saved.lws");

  EXPECT_EQ(run.write(), 1);
  EXPECT_EQ(bytesOf(run.folder.file("saved.lws")), asWritten(saved));
  EXPECT_TRUE(run.host.shown.empty());
}

// A Ctrl-Z byte is text like any other: it neither ends the copy nor moves the block lines.
TEST(WriterScene, CopiesAControlZByteAndWhatFollowsIt) {
  const std::string source =
      "LWSC\n1\nFirstFrame 1\nLastFrame 60\nPlugin \x1a\nAddLight\n"
      "LightMotion (unnamed)\n  9\n  0\nEndBehavior 1\nLightColor 1 1 1\n";
  // A block without keys ends on the indented end line.
  const std::string saved =
      "LWSC\n1\nFirstFrame 1\nLastFrame 60\nPlugin \x1a\nAddLight\n"
      "LightMotion (unnamed)\n  9\n  0\n  EndBehavior 1\nLightColor 1 1 1\n";
  WriterRun run;
  run.source(source);
  run.state.scene.firstFrame = 1;
  run.state.scene.lastFrame = 60;
  run.item(ItemTypeLight, 7, 4);
  run.saveAs("saved.lws");

  EXPECT_EQ(run.write(), 1);
#ifdef _WIN32
  EXPECT_EQ(bytesOf(run.folder.file("saved.lws")), withLineBreaks(saved, "\r\n"));
#else
  EXPECT_EQ(bytesOf(run.folder.file("saved.lws")), saved);
#endif
}

// Every kind of item, the frame range edited, a block that grows from 3 keys to 5, an unchanged
// block, a block without keys, and lines outside the blocks (a long one too) copied as they are.
TEST(WriterScene, CopiesTheSceneWithNewFramesAndEveryBlockRewritten) {
  const std::string longLine = "Plugin Comment " + std::string(285, 'x') + "\n";
  WriterRun run;
  run.source("LWSC\n"                        // 1
             "1\n"                           // 2
             "FirstFrame 1\n"                // 3
             "LastFrame 60\n"                // 4
             "LoadObject Objects/box.lwo\n"  // 5
             "ShowObject 6 3\n"              // 6
             "ObjectMotion box\n"            // 7: block 7-12
             "  9\n  1\n  0 0 0 0 0 0 1 1 1\n  0 0 0 0 0\nEndBehavior 1\n"
             "AddBone\n"                     // 13
             "BoneMotion (unnamed)\n"        // 14: block 14-19
             "  9\n  1\n  0 0 0.5 0 0 0 1 1 1\n  0 1 0 0 0\nEndBehavior 1\n"
             "BoneActive 1\n"                // 20
             "\n"                            // 21
             "AddLight\n"                    // 22
             "LightMotion (unnamed)\n"       // 23: block 23-32
             "  9\n  3\n"
             "  1 2 3 0 0 0 1 1 1\n  0 0 0 0 0\n"
             "  1 2 3 0 0 0 1 1 1\n  10 0 0 0 0\n"
             "  1 2 3 0 0 0 1 1 1\n  20 0 0 0 0\n"
             "EndBehavior 2\n"
             "LightColor 1 1 1\n"            // 33
             "ShowCamera 1 2\n"              // 34
             "CameraMotion (unnamed)\n"      // 35: block 35-38
             "  9\n  0\nEndBehavior 1\n" +
             longLine);
  run.state.scene.firstFrame = 10;
  run.state.scene.lastFrame = 60;
  run.key(run.item(ItemTypeObject, 7, 6), 0, kRest);
  run.key(run.item(ItemTypeBone, 14, 6), 0, {0, 0, 0.5, 0, 0, 0, 1, 1, 1}, 1);
  Motion& light = run.item(ItemTypeLight, 23, 10, 2);
  for (int32_t frame : {0, 5, 10, 15, 20}) {
    run.key(light, frame, {1, 2, 3, 0, 0, 0, 1, 1, frame * 0.25}, frame == 20, 0.5, -0.5, 1.0 / 3);
  }
  run.item(ItemTypeCamera, 35, 4);
  run.saveAs("saved.lws");

  ASSERT_EQ(run.write(), 1);
  const auto lightKey = [](const std::string& lastValue, const std::string& frameAndLinear) {
    return "1.000000 2.000000 3.000000 0.000000 0.000000 0.000000 1.000000 1.000000 " +
           lastValue + " \n  " + frameAndLinear + " 0.500000 -0.500000 0.3333333333333333\n";
  };
  const std::string lightKeys = lightKey("0.000000", "0 0") + lightKey("1.250000", "5 0") +
                                lightKey("2.500000", "10 0") + lightKey("3.750000", "15 0") +
                                lightKey("5.000000", "20 1");
  EXPECT_EQ(run.folder.readText("saved.lws"),
            "LWSC\n1\nFirstFrame 10\nLastFrame 60\nLoadObject Objects/box.lwo\nShowObject 6 3\n"
            "ObjectMotion (unnamed)\n  9\n  1\n"
            "  0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 \n"
            "  0 0 0.000000 0.000000 0.000000\nEndBehavior 1\n"
            "AddBone\nBoneMotion (unnamed)\n  9\n  1\n"
            "  0.000000 0.000000 0.500000 0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 \n"
            "  0 1 0.000000 0.000000 0.000000\nEndBehavior 1\n"
            "BoneActive 1\n\nAddLight\nLightMotion (unnamed)\n  9\n  5\n  " +
                lightKeys +
                "EndBehavior 2\n"
                "LightColor 1 1 1\nShowCamera 1 2\n"
                "CameraMotion (unnamed)\n  9\n  0\n  EndBehavior 1\n" +
                longLine);
}

// A source larger than the writer's read buffer, with lines longer than one line read at every
// place around the buffer's edge: the writer finds the block at the line where a read of the
// whole text finds it, and copies every other byte as it was.
TEST(WriterScene, LinesAreCountedAlikeAcrossALargeSource) {
  std::string comments;
  for (size_t length = 1; comments.size() < (size_t{3} << 20); length = length % 700 + 1) {
    comments += std::string(length, 'c') + "\n";
  }
  const std::string head = "LWSC\n1\nFirstFrame 1\nLastFrame 60\n" + comments + "AddLight\n";
  const std::string tail = "LightColor 1 1 1\n" + comments;
  SceneSource headLines(head);
  size_t start = 0;
  while (!headLines.atEnd()) headLines.readLine(start);
  const int32_t headLineCount = headLines.lineAt(head.size() - 1);

  WriterRun run;
  run.source(head + "LightMotion (unnamed)\n  9\n  0\nEndBehavior 1\n" + tail);
  run.state.scene.firstFrame = 1;
  run.state.scene.lastFrame = 60;
  run.item(ItemTypeLight, headLineCount + 1, 4);
  run.saveAs("saved.lws");

  ASSERT_EQ(run.write(), 1);
  EXPECT_TRUE(run.folder.readText("saved.lws") ==
              head + "LightMotion (unnamed)\n  9\n  0\n  EndBehavior 1\n" + tail);
}

// The count line says how many keys the motion's list holds, whatever count the motion keeps
// beside it: wider or narrower than that of the list, and in a block longer than the writer's
// buffer, so that part of it is on its way to the file before the last key is reached.
TEST(WriterScene, TheKeyCountIsThatOfTheKeysInTheList) {
  const std::string head = "LWSC\n1\nFirstFrame 1\nLastFrame 60\nAddLight\n";
  const std::string tail = "LightColor 1 1 1\n";
  const std::string values =
      "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 1.000000 1.000000 \n";
  struct Case {
    int32_t keys;
    std::vector<int32_t> keptCounts;
  };
  for (const Case& c : {Case{0, {0, 1, -1}}, Case{3, {3, 2, 10, 0}},
                        Case{12000, {12000, 11999, 9999, 120000, 0, -1}}}) {
    std::string keys;
    for (int32_t frame = 0; frame < c.keys; ++frame) {
      keys += values + "  " + std::to_string(frame) + " 0 0.000000 0.000000 0.000000\n";
    }
    for (int32_t kept : c.keptCounts) {
      SCOPED_TRACE(std::to_string(c.keys) + " keys, kept count " + std::to_string(kept));
      WriterRun run;
      run.source(head + "LightMotion (unnamed)\n  9\n  0\nEndBehavior 1\n" + tail);
      run.state.scene.firstFrame = 1;
      run.state.scene.lastFrame = 60;
      Motion& light = run.item(ItemTypeLight, 6, 4);
      // From the last frame down, so that each key goes in at the front of the list.
      for (int32_t frame = c.keys - 1; frame >= 0; --frame) run.key(light, frame, kRest);
      light.keyCount = kept;
      run.saveAs("saved.lws");

      ASSERT_EQ(run.write(), 1);
      EXPECT_TRUE(run.folder.readText("saved.lws") ==
                  head + "LightMotion (unnamed)\n  9\n  " + std::to_string(c.keys) + "\n  " +
                      keys + "EndBehavior 1\n" + tail);
    }
  }
}

}  // namespace
}  // namespace writer_test
