/*
 * Checks the text that lists a motion's marked keys. The tests build a motion in a TestScene, mark
 * keys by frame number and compare the complete string, so a misplaced separator fails like a
 * wrong number.
 */
#include "panel/frame_list.h"

#include <gtest/gtest.h>

#include <string>

#include "test_scene.h"

namespace {

using paneltest::TestScene;

std::string frameList(const Motion& motion) {
  char line[kFrameListSize];
  formatFrameList(motion, line);
  return line;
}

struct FrameListCase {
  std::vector<int32_t> marked;
  const char* text;
};

TEST(FrameList, WritesEachRunOfMarkedKeysAsItsEnds) {
  // Neighbouring keys form a run even though their frames lie 10 apart, and a slash follows a run
  // only where an unmarked key comes next. Marking 30 and 40 reaches the last key, so "30-40" has
  // none.
  const FrameListCase cases[] = {
      {{}, "Frame : "},
      {{10, 20, 30}, "Frame : 10-30/"},
      {{0, 20}, "Frame : 0/20/"},
      {{10}, "Frame : 10/"},
      {{30, 40}, "Frame : 30-40"},
      {{0, 10, 30}, "Frame : 0-10/30/"},
      {{0, 10, 20, 30, 40}, "Frame : 0-40"},
      {{40}, "Frame : 40"},
  };
  for (const FrameListCase& c : cases) {
    TestScene scene;
    const int32_t item = scene.addItem("A", ItemTypeObject, 0, {0, 10, 20, 30, 40});
    scene.mark(item, c.marked);
    EXPECT_EQ(frameList(scene.motion(item)), c.text) << "expected " << c.text;
  }
}

TEST(FrameList, OnlyAMarkOfExactlyOneCounts) {
  TestScene scene;
  const int32_t item = scene.addItem("A", ItemTypeObject, 0, {0, 10, 20});
  scene.mark(item, {0, 20});
  // The half mark at 10 breaks the run, so 0 and 20 stand alone instead of reading 0-20.
  scene.mark(item, {10}, 0.5);
  EXPECT_EQ(frameList(scene.motion(item)), "Frame : 0/20");
}

TEST(FrameList, NegativeFramesAndEmptyMotions) {
  TestScene scene;
  const int32_t keyed = scene.addItem("A", ItemTypeObject, 0, {-20, -5, 7});
  scene.mark(keyed, {-20, -5});
  const int32_t empty = scene.addItem("B", ItemTypeObject, 0, {});
  EXPECT_EQ(frameList(scene.motion(keyed)), "Frame : -20--5/");
  EXPECT_EQ(frameList(scene.motion(empty)), "Frame : ");
}

TEST(FrameList, IsCutAt255Characters) {
  // Every other key marked: each marked key adds "NNNNNN/", far more than the line holds.
  std::vector<int32_t> frames;
  std::vector<int32_t> marked;
  std::string whole = "Frame : ";
  for (int32_t frame = 100000; frame < 100400; frame += 2) {
    frames.push_back(frame);
    if (frame % 4 == 0) {
      marked.push_back(frame);
      whole += std::to_string(frame) + "/";
    }
  }
  TestScene scene;
  const int32_t item = scene.addItem("A", ItemTypeObject, 0, frames);
  scene.mark(item, marked);
  ASSERT_GT(whole.size(), 255u);
  // The prefix takes 8 characters and 35 whole entries take 245, so the cut falls two digits into
  // the 36th number.
  EXPECT_EQ(frameList(scene.motion(item)), whole.substr(0, 255));
}

}  // namespace
