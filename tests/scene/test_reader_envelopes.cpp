// Envelope blocks: which lines start one, the track each becomes, the item whose section holds
// it, and the reason when one cannot be read.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "reader_support.h"
#include "state/report.h"

namespace {

using reader_test::block;
using reader_test::kFrames;
using reader_test::ReaderRun;

// An envelope block of one channel in the layout of scene files.
std::string envelope(const std::string& word, const std::vector<int>& frames) {
  std::string text = word + " (envelope)\n  1\n  " + std::to_string(frames.size()) + "\n";
  for (int frame : frames) text += "  0.5\n  " + std::to_string(frame) + " 0 0 0 0\n";
  return text + "EndBehavior 1\n";
}

struct Track {
  TrackKind kind;
  int32_t owner;
  std::string word;
  int32_t itemType;
  int32_t line;
  int32_t lineCount;
  int32_t channels;
  int32_t keys;
};

struct EnvelopeCase {
  const char* name;
  std::string text;
  int32_t itemCount;
  std::vector<Track> envelopes;  // the tracks after the items, in file order
};

void PrintTo(const EnvelopeCase& c, std::ostream* out) { *out << c.name; }

class ReaderEnvelopes : public testing::TestWithParam<EnvelopeCase> {};

TEST_P(ReaderEnvelopes, TracksAfterTheItemsWithTheirOwners) {
  const EnvelopeCase& c = GetParam();
  ReaderRun run;
  ASSERT_EQ(run.read(c.text), 1) << testing::PrintToString(run.messages());
  EXPECT_TRUE(run.messages().empty());
  ASSERT_EQ(run.state.scene.itemCount, c.itemCount);
  ASSERT_EQ(run.state.scene.trackCount, c.itemCount + static_cast<int32_t>(c.envelopes.size()));
  for (size_t e = 0; e < c.envelopes.size(); ++e) {
    SCOPED_TRACE(e);
    const Track& want = c.envelopes[e];
    const SceneItem& track = run.item(c.itemCount + static_cast<int32_t>(e));
    EXPECT_EQ(track.trackKind, want.kind);
    EXPECT_EQ(track.owner, want.owner);
    const std::string name = track.name;  // the item list may indent it
    EXPECT_EQ(name.substr(name.find_first_not_of(' ')), want.word);
    EXPECT_EQ(track.itemType, want.itemType);
    EXPECT_EQ(track.motionLine, want.line);
    EXPECT_EQ(track.motionLineCount, want.lineCount);
    EXPECT_EQ(track.itemId, 0u);
    EXPECT_EQ(track.parentId, 0u);
    ASSERT_NE(track.motion, nullptr);
    EXPECT_EQ(track.motion->channelCount, want.channels);
    EXPECT_EQ(track.motion->keyCount, want.keys);
    EXPECT_EQ(run.state.scene.itemSelected[c.itemCount + e], 0);
  }
}

std::string withoutEndBehavior(const std::string& block) {
  return block.substr(0, block.find("EndBehavior"));
}

constexpr TrackKind kOfItem = TrackKind::ItemEnvelope;
constexpr TrackKind kOfScene = TrackKind::SceneEnvelope;
const std::string kObject = "LoadObject a.lwo\n";
const std::string kCamera = block("CameraMotion", {0});

INSTANTIATE_TEST_SUITE_P(
    Table, ReaderEnvelopes,
    testing::Values(
        // Lines 1-5 frames, 6 the object, 7-12 its motion, 13 the envelope.
        EnvelopeCase{"AfterTheMotion",
                     kFrames + kObject + block("ObjectMotion", {0}) +
                         envelope("ObjDissolve", {0, 30}) + "\n" + kCamera,
                     2,
                     {{kOfItem, 0, "ObjDissolve", ItemTypeObject, 13, 8, 1, 2}}},
        EnvelopeCase{"BeforeTheMotionHeader",
                     kFrames + "AddLight\nShowLight 1 5\n" + envelope("LightIntensity", {0}) +
                         block("LightMotion", {0}) + kCamera,
                     2,
                     {{kOfItem, 0, "LightIntensity", ItemTypeLight, 8, 6, 1, 1}}},
        // The camera's kind is known only at its header, after its envelope.
        EnvelopeCase{"BetweenShowCameraAndItsMotion",
                     kFrames + kObject + block("ObjectMotion", {0}) + "\nShowCamera 1 7\n" +
                         envelope("ZoomFactor", {0}) + kCamera,
                     2,
                     {{kOfItem, 1, "ZoomFactor", ItemTypeCamera, 15, 6, 1, 1}}},
        // The empty line after the light's lines is read as a line.
        EnvelopeCase{"SceneEnvelopeAfterAnEmptyLine",
                     kFrames + "AddLight\n" + block("LightMotion", {0}) + "ShowLight 1 5\n\n" +
                         envelope("AmbientIntensity", {0, 10, 20}) + kCamera,
                     2,
                     {{kOfScene, -1, "AmbientIntensity", 0, 15, 10, 1, 3}}},
        // The empty lines right after a block are passed over by the read of its end.
        EnvelopeCase{"EmptyLinePassedOverAfterABlockEndsTheSection",
                     kFrames + "AddLight\n" + block("LightMotion", {0}) + "  \n\n" +
                         envelope("AmbientIntensity", {0}) + envelope("FogLevel", {0}) +
                         kCamera,
                     2,
                     {{kOfScene, -1, "AmbientIntensity", 0, 15, 6, 1, 1},
                      {kOfScene, -1, "FogLevel", 0, 21, 6, 1, 1}}},
        // The next item's start line ends a section: each envelope is its own light's.
        EnvelopeCase{"NextStartLineEndsTheSection",
                     kFrames + "AddLight\n" + block("LightMotion", {0}) +
                         envelope("LightIntensity", {0}) + "AddLight\n" +
                         block("LightMotion", {0}) + "LensFlareIntensity (envelope)  \t\n"
                         "  3\n  1\n  1 2 3\n  0 0 0 0 0\nEndBehavior 2\n" + kCamera,
                     3,
                     {{kOfItem, 0, "LightIntensity", ItemTypeLight, 13, 6, 1, 1},
                      {kOfItem, 1, "LensFlareIntensity", ItemTypeLight, 26, 6, 3, 1}}},
        // Envelopes stand after the items' tracks in file order, whatever their owners.
        EnvelopeCase{"FileOrderAcrossItems",
                     kFrames + kObject + envelope("MorphAmount", {}) +
                         block("ObjectMotion", {0}) + envelope("ObjDissolve", {0}) + "\n" +
                         envelope("AmbientIntensity", {0}) + "\nShowCamera 1 7\n" + kCamera +
                         envelope("ZoomFactor", {0, 1}),
                     2,
                     {{kOfItem, 0, "MorphAmount", ItemTypeObject, 7, 4, 1, 0},
                      {kOfItem, 0, "ObjDissolve", ItemTypeObject, 17, 6, 1, 1},
                      {kOfScene, -1, "AmbientIntensity", 0, 24, 6, 1, 1},
                      {kOfItem, 1, "ZoomFactor", ItemTypeCamera, 38, 8, 1, 2}}},
        // Lines that only look like headers are passed over, and so are the numbers after them:
        // the rest of an end line, a header after blanks or with two, a word of two parts,
        // words after the mark, no word, a word with a null character (no name can hold it),
        // and the later piece of a line longer than one line read.
        EnvelopeCase{"LinesThatAreNoHeader",
                     kFrames + "AddLight\n" +
                         withoutEndBehavior(block("LightMotion", {0})) +
                         "EndBehavior 1 Rest (envelope)\n  1\n  0\nEndBehavior 1\n"
                         "  Indented (envelope)\nTwo  (envelope)\nTwo words (envelope)\n"
                         "Trailing (envelope) x\n(envelope)\n" +
                         std::string("Nu\0ll (envelope)\n", 17) +
                         std::string(255, 'c') + "Piece (envelope)\n" + kCamera,
                     2, {}}),
    [](const testing::TestParamInfo<EnvelopeCase>& info) { return info.param.name; });

std::string unreadableAt(int line) {
  return std::string(kMsgReadFailed) + "\nThe block at line " + std::to_string(line) +
         " cannot be read";
}

// A damaged envelope block is refused as a motion block is, named by its header's line; an
// envelope is no item's motion block.
TEST(ReaderEnvelopes, DamagedBlocksAndItemsWithoutMotion) {
  const std::string light = "AddLight\n" + block("LightMotion", {0});  // lines 6-12
  const struct {
    const char* name;
    std::string text;
    std::vector<std::string> reports;
  } cases[] = {
      {"SixteenChannels", kFrames + light + "Fade (envelope)\n  16\n  0\nEndBehavior 1\n" + kCamera,
       {unreadableAt(13)}},
      {"LetterForANumber",
       kFrames + light + "Fade (envelope)\n  1\n  1\n  x\n  0 0 0 0 0\n" + kCamera,
       {unreadableAt(13)}},
      {"EndOfTheFile", kFrames + light + "\n" + kCamera + "Fade (envelope)\n  1\n  2\n  1\n",
       {unreadableAt(20)}},
      {"OnlyAnEnvelopeForAnObject", kFrames + kObject + envelope("ObjDissolve", {0}),
       {"1", kMsgReadFailed}},
      {"OnlyAnEnvelopeForTheCamera", kFrames + light + "ShowCamera 1 7\n" + envelope("Zoom", {0}),
       {std::string(kMsgReadFailed) + "\nAn item has no motion block"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ReaderRun run;
    EXPECT_EQ(run.read(c.text), 0);
    EXPECT_EQ(run.messages(), c.reports);
  }
}

}  // namespace
