#include "panel/dope_sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "entry/stages.h"
#include "state/key_index.h"
#include "support/fake_host.h"
#include "support/fake_panel.h"
#include "test_scene.h"

namespace {

using fake::PanelHost;
using fake::PanelRecord;
using paneltest::TestScene;

std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void expectSameLines(const std::vector<std::string>& got, const std::string& fixture) {
  const std::vector<std::string> expected = readLines(fixture);
  ASSERT_FALSE(expected.empty()) << "no fixture at " << fixture;
  const size_t common = std::min(got.size(), expected.size());
  for (size_t i = 0; i < common; ++i) {
    ASSERT_EQ(got[i], expected[i]) << "line " << i + 1 << " of " << fixture;
  }
  EXPECT_EQ(got.size(), expected.size()) << "lines in " << fixture;
}

class DopeSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = host.makeState();
    state.panels = &panels.services;
  }
  void TearDown() override { dropKeyIndex(state); }

  // Opens the main panel and gives the canvas's picture as the panel first showed it.
  std::vector<std::string> picture() {
    std::vector<std::string> shown;
    panels.whileOpen = [&](PanelRecord& panel) {
      shown = fake::pictureOf(fake::at(panel, 1));
      return 0;
    };
    openMainPanel(state);
    return shown;
  }

  fake::Host host;
  PanelHost panels;
  TestScene scene;
  EditorState state{};
};

// Four items shown in another order than their index, each with what a row can show: the
// current item with a marked key and a key at the right edge, colours outside the table, a
// motion reaching past the view, a key before it, and a motion that ends where the view starts.
void fillSmallScene(TestScene& scene, EditorState& state) {
  const int32_t body = scene.addItem("Body", ItemTypeObject, 0, {0, 10, 60});
  scene.addItem("   Arm", ItemTypeBone, 9, {0, 30});
  scene.addItem("Lamp", ItemTypeLight, -1, {0, 90});
  scene.addItem("Camera", ItemTypeCamera, 4, {-1, 0});
  scene.mark(body, {10});
  scene.attach(state, {0, 1, 3, 2});
  state.scene.firstFrame = 0;
  state.scene.lastFrame = 45;
}

TEST_F(DopeSheetTest, SmallSceneInOneMode) {
  fillSmallScene(scene, state);
  expectSameLines(picture(), KEYLOOM_TEST_DATA "/small_scene_one.dump");
}

TEST_F(DopeSheetTest, MultiModeHighlightsTheSelectedItemsAndNamesNone) {
  fillSmallScene(scene, state);
  state.scene.selectionMode = SelectionMulti;
  state.scene.itemSelected[1] = 1;
  state.scene.itemSelected[2] = 1;
  const std::vector<std::string> lines = picture();
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  EXPECT_FALSE(has("text 4100 20 10 \"Body\""));
  EXPECT_FALSE(has("text 4100 20 24 \"Frame : 10/\""));
  // Row 0 (Body) is no longer lit; rows 1 (Arm) and 3 (Lamp) are.
  EXPECT_TRUE(has("rgbbox 0 0 0 20 40 16 14"));
  EXPECT_TRUE(has("box 4099 20 54 16 14"));
  EXPECT_TRUE(has("box 4099 20 82 16 14"));
  EXPECT_TRUE(has("text 4105 41 54 \"   Arm\""));
  EXPECT_TRUE(has("text 4099 41 40 \"Body\""));
}

TEST_F(DopeSheetTest, ScrolledViewShowsTheSceneRangeCoarseTicksAndTheMotionsReach) {
  scene.addItem("Body", ItemTypeObject, 0, {0, 150, 400});
  scene.attach(state);
  state.scene.firstFrame = 100;
  state.scene.lastFrame = 300;
  state.panel.viewSpan = 200;
  state.panel.pixelsPerFrame = 400.0 / 200;
  state.panel.tickStep = 10;
  std::vector<std::string> lines;
  panels.whileOpen = [&](PanelRecord& panel) {
    host::enterInteger(fake::at(panel, 3), 90);  // the frame slider: frames 90 to 289, 2 pixels each
    lines = fake::pictureOf(fake::at(panel, 1));
    return 0;
  };
  openMainPanel(state);
  const auto has = [&](const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  };
  const auto startsAny = [&](const std::string& prefix) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  for (const char* line : {
           "text 4100 256 10 \"100\"",        // a major tick every 100 frames, numbered
           "line 4100 256 40 256 25",
           "line 4107 256 40 256 530",
           "text 4100 456 10 \"200\"",
           "line 4100 356 40 356 30",          // 150: half way
           "line 4100 236 40 236 35",          // 90: a plain tick
           "rgbbox 0 255 0 256 40 1 490",      // the first frame, inside the view
           "line 4100 356 44 356 50",          // the key at 150
           "line 4100 353 47 359 47",
           "line 4100 236 47 636 47",          // the motion reaches past the view
       }) {
    EXPECT_TRUE(has(line)) << line;
  }
  EXPECT_FALSE(startsAny("text 4100 236 10 "));  // 90 is no major tick
  EXPECT_FALSE(startsAny("rgbbox 255 0 0 "));    // the last frame lies past the view
  EXPECT_FALSE(startsAny("line 4100 56 "));      // the key at 0 lies before it
}

TEST_F(DopeSheetTest, TheSlidersScrollTheRowsAndTheNames) {
  for (int32_t i = 0; i < 40; ++i) {
    scene.addItem(("Item " + std::to_string(i)).c_str(), ItemTypeObject, 1, {0});
  }
  scene.attach(state);
  std::vector<std::string> lines;
  panels.whileOpen = [&](PanelRecord& panel) {
    host::enterInteger(fake::at(panel, 2), 5);
    host::enterInteger(fake::at(panel, 4), 64);  // names 192 pixels to the left, cut off left of the canvas
    lines = fake::pictureOf(fake::at(panel, 1));
    return 0;
  };
  openMainPanel(state);
  const auto count = [&](const std::string& prefix) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("text 4099 -151 40 \"Item 5\""), 1);
  EXPECT_EQ(count("text 4099 -151 516 \"Item 39\""), 1);
  EXPECT_EQ(count("text 4099 -151 "), 35);
  const auto lastName = std::find(lines.rbegin(), lines.rend(), "text 4099 -151 516 \"Item 39\"");
  const auto clear = std::find(lines.rbegin(), lines.rend(), "box 4098 0 10 20 520");
  EXPECT_LT(clear, lastName);  // the strip is cleared after the names are drawn
  EXPECT_EQ(count("text 4105 "), 0);  // the current item, 0, is scrolled out of sight
  EXPECT_EQ(count("box 4098 36 "), 0);  // every row shows an item
  EXPECT_EQ(count("text 4100 20 10 \"Item 0\""), 1);  // the header still names it
}

// An object, its envelope and a scene envelope, each with a marked key.
void fillEnvelopeScene(TestScene& scene, EditorState& state) {
  const int32_t body = scene.addItem("Body", ItemTypeObject, 2, {0, 10});
  const int32_t fade = scene.addEnvelope("   Fade", body, 2, {0, 20});
  const int32_t zoom = scene.addEnvelope("Zoom", -1, 7, {5});
  scene.mark(body, {10});
  scene.mark(fade, {20});
  scene.mark(zoom, {5});
  scene.attach(state);
}

// An envelope's row is drawn highlighted with its item, and every envelope has the same icon,
// in the colour its row's highlight gives it; the header names the current track alone.
TEST_F(DopeSheetTest, EnvelopeRowsHaveTheirIconAndAreLitWithTheirItem) {
  fillEnvelopeScene(scene, state);
  struct Case {
    const char* name;
    int32_t current;
    std::vector<std::string> shown;
  };
  const std::vector<Case> cases = {
      {"TheItemCurrent",
       0,
       {"box 4099 36 40 200 14", "box 4099 36 54 200 14", "rgbbox 192 192 192 36 68 200 14",
        "box 4099 20 54 16 14", "rgbbox 192 192 192 20 68 16 14", "text 4105 41 54 \"   Fade\"",
        "text 4099 41 68 \"Zoom\"", "line 4105 25 63 27 59", "line 4105 27 59 29 63",
        "line 4105 29 63 31 59", "line 4099 25 77 27 73", "line 4099 27 73 29 77",
        "line 4099 29 77 31 73", "text 4100 20 10 \"Body\"", "text 4100 20 24 \"Frame : 10\""}},
      {"TheEnvelopeCurrent",
       1,
       {"rgbbox 63 252 63 36 40 200 14", "box 4099 36 54 200 14", "text 4099 41 40 \"Body\"",
        "line 4105 25 63 27 59", "text 4100 20 10 \"   Fade\"",
        "text 4100 20 24 \"Frame : 20\""}},
      {"TheSceneEnvelopeCurrent",
       2,
       {"rgbbox 63 252 63 36 40 200 14", "rgbbox 63 252 63 36 54 200 14",
        "box 4099 36 68 200 14", "line 4099 25 63 27 59", "line 4105 25 77 27 73",
        "text 4100 20 10 \"Zoom\"", "text 4100 20 24 \"Frame : 5\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.scene.currentItem = c.current;
    const std::vector<std::string> lines = picture();
    for (const std::string& line : c.shown) {
      EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    }
  }
}

TEST_F(DopeSheetTest, ARubberBandIsDrawnLastWhileItIsStarted) {
  scene.addItem("Body", ItemTypeObject, 0, {0});
  scene.attach(state);
  state.panel.mouseFlags = BandStarted;
  state.panel.bandX0 = 300;
  state.panel.bandY0 = 50;
  state.panel.bandX1 = 250;
  state.panel.bandY1 = 120;
  const std::vector<std::string> lines = picture();
  ASSERT_GE(lines.size(), 4u);
  const std::vector<std::string> band(lines.end() - 4, lines.end());
  EXPECT_EQ(band, (std::vector<std::string>{"line 4100 300 50 300 120", "line 4100 300 50 250 50",
                                           "line 4100 250 120 300 120",
                                           "line 4100 250 120 250 50"}));
}

}  // namespace
