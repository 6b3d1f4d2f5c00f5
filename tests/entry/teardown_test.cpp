/*
 * Fills a state by hand the way a half-finished read would leave it, runs tearDown and checks that
 * motions go back to the host, pointers are null, counts are zero and both paths are wiped. A
 * second test does the same with a state that holds nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "entry/stages.h"
#include "support/fake_host.h"

namespace {

// Zeroed memory leaves next null until a later key links itself behind this one, so the last key
// ends the list.
MotionKey* newKey(MotionKey* prev) {
  auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
  key->prev = prev;
  if (prev) prev->next = key;
  return key;
}

TEST(TearDown, ReleasesWhatAnInterruptedReadLeft) {
  fake::Host host;
  EditorState state = host.makeState();
  // The reader stopped after the first of three items: the others have no motion yet.
  state.scene.itemCount = 3;
  state.scene.trackCount = state.scene.itemCount;
  state.scene.items = static_cast<SceneItem*>(std::calloc(3, sizeof(SceneItem)));
  state.scene.items[0].motion = host.envelopes.newMotion(nullptr);
  state.scene.itemSelected = static_cast<int16_t*>(std::calloc(3, sizeof(int16_t)));
  state.scene.rowOrder = static_cast<int32_t*>(std::calloc(3, sizeof(int32_t)));
  state.scene.clipboard = newKey(nullptr);
  // Makes a list of three: the inner call hangs the second key behind the clipboard's, the outer
  // one the third. The results can be dropped because the list is reached from its head.
  newKey(newKey(state.scene.clipboard));
  std::strcpy(state.scene.scenePath, "in.lws");
  std::strcpy(state.scene.savePath, "out.lws");
  // Taken now because tearDown clears items; afterwards it serves as an address to compare and
  // must not be followed.
  const Motion* first = state.scene.items[0].motion;

  tearDown(state);

  // One freeMotion per counted item, in index order; the leak checker sees the rest.
  EXPECT_EQ(host.freedMotions, (std::vector<const Motion*>{first, nullptr, nullptr}));
  EXPECT_EQ(host.liveMotions, 0);
  EXPECT_EQ(state.scene.items, nullptr);
  EXPECT_EQ(state.scene.itemSelected, nullptr);
  EXPECT_EQ(state.scene.rowOrder, nullptr);
  EXPECT_EQ(state.scene.clipboard, nullptr);
  EXPECT_EQ(state.scene.itemCount, 0);
  EXPECT_EQ(state.scene.trackCount, 0);
  // Compares the whole field, so characters left behind a leading zero would fail too.
  const char cleared[kPathSize] = {};
  EXPECT_EQ(std::memcmp(state.scene.scenePath, cleared, kPathSize), 0);
  EXPECT_EQ(std::memcmp(state.scene.savePath, cleared, kPathSize), 0);
}

TEST(TearDown, AStateThatHoldsNothingStaysEmpty) {
  fake::Host host;
  EditorState state = host.makeState();
  tearDown(state);
  EXPECT_TRUE(host.freedMotions.empty());
  EXPECT_EQ(state.scene.items, nullptr);
}

}  // namespace
