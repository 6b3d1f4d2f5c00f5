// The key index: the first key at or after a frame, found over the motion's keys in list order,
// and an index that notices its motion lost a key even before anyone drops it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "editing_host.h"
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

TEST(KeyIndex, AMotionThatLostAKeyIsIndexedAgain) {
  EditingHost host;
  host.addItems({edittest::keysAt({0, 10, 20})});
  Motion& motion = *host.state.items[0].motion;
  ASSERT_EQ(indexedKeys(host.state, 0).size(), 3u);
  host.state.envelopes->removeKey(motion.firstKey->next);
  --motion.keyCount;
  const IndexedKeys keys = indexedKeys(host.state, 0);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1]->frame, 20);
  dropKeyIndex(host.state);
}

}  // namespace
