// The key index: the first key at or after a frame, found over the motion's keys in list order,
// and the index dropped whenever a motion may have changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editing_host.h"
#include "panel/key_input.h"
#include "state/key_index.h"

namespace {

using edittest::EditingHost;

TEST(KeyIndex, FindsTheFirstKeyAtOrAfterAFrame) {
  EditingHost host;
  host.addItems({edittest::keysAt({-5, 0, 10, 10, 20}), {}});
  const IndexedKeys keys = indexedKeys(host.state, 0);
  ASSERT_EQ(keys.size(), 5u);
  struct Case {
    int64_t frame;
    std::size_t position;
  };
  const Case cases[] = {{int64_t{INT32_MIN} - 1, 0}, {-5, 0}, {-4, 1}, {1, 2}, {10, 2},
                        {11, 4}, {20, 4}, {int64_t{INT32_MAX} + 1, 5}};
  for (const Case& c : cases) EXPECT_EQ(firstKeyFrom(keys, c.frame), c.position) << c.frame;
  EXPECT_TRUE(indexedKeys(host.state, 1).empty());
  EXPECT_TRUE(indexedKeys(host.state, 2).empty());  // no such item
  dropKeyIndex(host.state);
  EXPECT_EQ(host.state.keyIndex, nullptr);
}

// Asked up to a frame, the index takes the keys up to it and the one after them, no more, and
// goes on from there when asked further.
TEST(KeyIndex, IndexesOnlyAsFarAsItIsAsked) {
  EditingHost host;
  host.addItems({edittest::keysAt({-5, 0, 10, 10, 20, 30})});
  struct Case {
    int64_t through;
    std::size_t keys;
  };
  const Case cases[] = {{int64_t{INT32_MIN} - 1, 1}, {-5, 2}, {0, 3}, {9, 3}, {10, 5},
                        {-5, 5}, {29, 6}, {int64_t{INT32_MAX} + 1, 6}};
  for (const Case& c : cases) {
    const IndexedKeys keys = indexedKeys(host.state, 0, c.through);
    EXPECT_EQ(keys.size(), c.keys) << c.through;
    if (c.through < 30) {
      EXPECT_GT(keys.back()->frame, c.through);
    }
  }
}

// The frames the index finds for the item, in its order.
std::vector<int32_t> indexedFrames(EditorState& state, int32_t item) {
  std::vector<int32_t> frames;
  for (const MotionKey* key : indexedKeys(state, item)) frames.push_back(key->frame);
  return frames;
}

// After every command that may add, remove or relink keys, or give the item another motion,
// the index is dropped before anyone asks again: an index kept would point at records that
// left the motion. The view keys keep it, so that the picture does not build it again.
TEST(KeyIndex, IsDroppedAfterEveryCommandThatMayChangeAMotionAndKeptByTheViewKeys) {
  struct Case {
    const char* what;
    std::vector<int32_t> codes;  // the last one is watched
    const char* answers;
    bool dropped;
  };
  const Case cases[] = {
      {"cut", {'c'}, "", true},
      {"delete", {KeyDelete}, "", true},
      {"move later, a key passing its neighbour", {'+'}, "", true},
      {"move earlier", {'-'}, "", true},
      {"undo", {'+', 'z'}, "", true},
      {"redo", {'+', 'z', 'Z'}, "", true},
      {"motion panel, cancelled", {'m'}, "expect panel \"Keyloom version 1.3\"\ncancel\n", true},
      {"next frame", {KeyRight}, "", false},
      {"previous frame", {KeyLeft}, "", false},
      {"zoom in", {'.'}, "", false},
      {"zoom out", {','}, "", false},
      {"select all", {'S'}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditingHost host(c.answers);
    host.addItems({{{0}, {10, true}, {11}, {30}}});
    host.state.lastFrame = 100;
    host.state.viewStart = 1;
    for (std::size_t n = 0; n + 1 < c.codes.size(); ++n) onKey(nullptr, &host.state, c.codes[n]);
    ASSERT_EQ(indexedFrames(host.state, 0), host.frames(0));
    const KeyIndex* before = host.state.keyIndex;
    onKey(nullptr, &host.state, c.codes.back());
    if (c.dropped) {
      EXPECT_EQ(host.state.keyIndex, nullptr);
    } else {
      EXPECT_EQ(host.state.keyIndex, before);
    }
    EXPECT_EQ(indexedFrames(host.state, 0), host.frames(0));
    EXPECT_FALSE(host.scriptFailed());
  }
}

}  // namespace
