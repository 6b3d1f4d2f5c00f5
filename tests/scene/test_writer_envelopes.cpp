// Envelope blocks saved where they stood, each with its own channels, among the items' blocks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "entry/temp_folder.h"
#include "scene/reader_support.h"
#include "scene/test_writer_support.h"
#include "state/report.h"

namespace {

using reader_test::ReaderRun;
using writer_test::asWritten;
using writer_test::bytesOf;
using writer_test::setPath;

// A block as the writer lays it out: the first values line indented, the others not.
struct WrittenKey {
  std::string values;  // each value with its blank after it
  std::string line;    // frame, linear, tension, continuity, bias
};
std::string writtenBlock(const std::string& header, int channels,
                         const std::vector<WrittenKey>& keys, int endBehavior = 1) {
  std::string text = header + "\n  " + std::to_string(channels) + "\n  " +
                     std::to_string(keys.size()) + "\n  ";
  for (const WrittenKey& key : keys) text += key.values + "\n  " + key.line + "\n";
  return text + "EndBehavior " + std::to_string(endBehavior) + "\n";
}

const std::string kNine = "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 1.000000 "
                          "1.000000 1.000000 ";
const std::string kStill = "0 0 0.000000 0.000000 0.000000";

// Every place an envelope can stand: after its item's motion, ahead of its light's header,
// after "ShowCamera", of the scene after an empty line; with one and three channels, and values
// that only the shortest text keeps.
const std::string kSource =
    "LWSC\n1\n\nFirstFrame 0\nLastFrame 60\n\nLoadObject Objects/ball.lwo\nShowObject 6 3\n" +
    writtenBlock("ObjectMotion (unnamed)", 9,
                 {{kNine, kStill}, {kNine, "30 0 0.000000 0.000000 0.000000"}}) +
    writtenBlock("ObjDissolve (envelope)", 1,
                 {{"1.000000 ", kStill}, {"0.000000 ", "30 1 0.500000 0.000000 -0.250000"}}) +
    "ShadowOptions 7\n\nAddLight\nLightName Key\nShowLight 1 5\n" +
    writtenBlock("LensFlareIntensity (envelope)", 3,
                 {{"0.1234567 -6.510024e-06 2.5e-07 ", kStill}}, 2) +
    writtenBlock("LightMotion (unnamed)", 9, {{kNine, kStill}}) +
    "\nAmbientIntensity (envelope)\n  1\n  0\n  EndBehavior 1\n"
    "\nShowCamera 1 7\n" +
    writtenBlock("ZoomFactor (envelope)", 1,
                 {{"3.200000 ", kStill}, {"1.600000 ", "60 0 0.000000 0.000000 0.000000"}}) +
    writtenBlock("CameraMotion (unnamed)", 9, {{kNine, kStill}}) + "\nGridSize 1\n";

// Reads `source` and saves it to `saved`; gives each envelope track's owner and word.
std::vector<std::string> readAndSave(const std::string& source, const std::string& saved) {
  ReaderRun run;
  setPath(run.state.scene.scenePath, source);
  setPath(run.state.scene.savePath, saved);
  EXPECT_EQ(readScene(run.state), 1) << testing::PrintToString(run.messages());
  EXPECT_EQ(saveEditedScene(run.state), SceneSaved) << testing::PrintToString(run.messages());
  std::vector<std::string> envelopes;
  for (int32_t t = run.state.scene.itemCount; t < run.state.scene.trackCount; ++t) {
    const std::string name = run.item(t).name;  // the item list may indent it
    envelopes.push_back(std::to_string(run.item(t).owner) + " " +
                        name.substr(name.find_first_not_of(' ')));
  }
  return envelopes;
}

TEST(WriterEnvelopes, AnUnchangedSceneIsSavedAsItWas) {
  TempFolder folder;
  folder.write("source.lws", kSource);
  const std::vector<std::string> envelopes = {"0 ObjDissolve", "1 LensFlareIntensity",
                                              "-1 AmbientIntensity", "2 ZoomFactor"};
  EXPECT_EQ(readAndSave(folder.file("source.lws"), folder.file("saved.lws")), envelopes);
  EXPECT_EQ(bytesOf(folder.file("saved.lws")), asWritten(kSource));
  EXPECT_EQ(readAndSave(folder.file("saved.lws"), folder.file("again.lws")), envelopes);
  EXPECT_EQ(bytesOf(folder.file("again.lws")), asWritten(kSource));
}

// An envelope given keys is written with them, its own channel count and its word; the lines
// around it stand as they did.
TEST(WriterEnvelopes, AnEditedEnvelopeIsWrittenLineByLine) {
  TempFolder folder;
  folder.write("source.lws", kSource);
  ReaderRun run;
  setPath(run.state.scene.scenePath, folder.file("source.lws"));
  setPath(run.state.scene.savePath, folder.file("saved.lws"));
  ASSERT_EQ(readScene(run.state), 1);
  Motion& lensFlare = *run.item(4).motion;  // the light's three channels
  ASSERT_EQ(lensFlare.channelCount, 3);
  for (const int frame : {10, 20}) {
    auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
    key->values[0] = frame / 10.0;
    key->values[1] = -1;
    key->values[2] = 1e-9;
    key->frame = frame;
    key->linear = 1;
    key->tension = 0.5;
    run.host.envelopes.insertKey(&lensFlare, key);
  }
  lensFlare.lastKeyFrame = 20;
  Motion& ambient = *run.item(5).motion;
  ambient.endBehavior = 3;
  ASSERT_EQ(saveEditedScene(run.state), SceneSaved);

  std::string expected = kSource;
  const auto replace = [&expected](const std::string& from, const std::string& to) {
    const size_t at = expected.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    expected.replace(at, from.size(), to);
  };
  replace(writtenBlock("LensFlareIntensity (envelope)", 3,
                       {{"0.1234567 -6.510024e-06 2.5e-07 ", kStill}}, 2),
          "LensFlareIntensity (envelope)\n"
          "  3\n"
          "  3\n"
          "  0.1234567 -6.510024e-06 2.5e-07 \n"
          "  0 0 0.000000 0.000000 0.000000\n"
          "1.000000 -1.000000 1e-09 \n"
          "  10 1 0.500000 0.000000 0.000000\n"
          "2.000000 -1.000000 1e-09 \n"
          "  20 1 0.500000 0.000000 0.000000\n"
          "EndBehavior 2\n");
  replace("AmbientIntensity (envelope)\n  1\n  0\n  EndBehavior 1\n",
          "AmbientIntensity (envelope)\n  1\n  0\n  EndBehavior 3\n");
  EXPECT_EQ(bytesOf(folder.file("saved.lws")), asWritten(expected));
}

// The source changed after the read: an envelope's header line with another word, or no longer
// an envelope's, is no block to replace, and nothing is saved.
TEST(WriterEnvelopes, AChangedEnvelopeHeaderRefusesTheSave) {
  for (const std::string changed : {"ObjFade (envelope)", "ObjDissolve (unnamed)"}) {
    SCOPED_TRACE(changed);
    TempFolder folder;
    folder.write("source.lws", kSource);
    ReaderRun run;
    setPath(run.state.scene.scenePath, folder.file("source.lws"));
    setPath(run.state.scene.savePath, folder.file("saved.lws"));
    ASSERT_EQ(readScene(run.state), 1);
    std::string edited = kSource;
    edited.replace(edited.find("ObjDissolve (envelope)"), 22, changed);
    folder.write("source.lws", edited);
    EXPECT_EQ(saveEditedScene(run.state), SceneNotWritten);
    EXPECT_EQ(run.messages().back(), kMsgReadFailed);
  }
}

}  // namespace
