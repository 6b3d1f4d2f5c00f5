// The flat pointer map against std::unordered_map. Its keys are drawn at random from a large
// pool of addresses and it is kept nearly half full, as full as it gets before it grows: homes
// then fall as randomly as heap addresses do, runs of neighbours form at once and wrap around the
// table's end, and almost every erase must close up a run behind the entry it takes out. Evenly
// spaced addresses would not do: the hash spreads them so well that runs hardly ever form.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "envelope/pointer_map.h"

namespace {

struct Thing {
  int id;
};

using Map = host::PointerMap<Thing, Thing>;
using NodeMap = std::unordered_map<const Thing*, Thing*>;

// Every entry of `expected` is found in `map`, and nothing else is held.
void expectSame(const Map& map, const NodeMap& expected, const std::string& when) {
  ASSERT_EQ(map.size(), expected.size()) << when;
  for (const auto& [key, value] : expected) ASSERT_EQ(map.find(key), value) << when;
}

TEST(PointerMap, AgreesWithANodeMapOverKeysDrawnFromALargePool) {
  std::vector<Thing> pool(1 << 16);
  std::vector<Thing> values(3);
  std::mt19937 random(20);
  // Each size half of a table's slots (16 up to 4096), the most it holds before it grows.
  for (const std::size_t size : {8u, 32u, 128u, 512u, 2048u}) {
    Map map;
    NodeMap expected;
    std::vector<const Thing*> held;  // the keys of `expected`, to erase one at random
    const int steps = static_cast<int>(size) * 30 + 3000;
    for (int step = 0; step < steps; ++step) {
      const std::string when = "size " + std::to_string(size) + ", step " + std::to_string(step);
      Thing* value = &values[random() % values.size()];
      // Fills up to the size, then erases and puts in turn.
      if (held.size() < size) {
        const Thing* key = &pool[random() % pool.size()];
        if (expected.find(key) == expected.end()) held.push_back(key);
        map.put(key, value);
        expected[key] = value;
        ASSERT_EQ(map.find(key), value) << when;
      } else {
        const std::size_t at = random() % held.size();
        const Thing* key = held[at];
        // Now and then with another value than the key's: the entry stays.
        Thing* erasing = random() % 8 == 0 ? value : expected[key];
        map.eraseIfHolding(key, erasing);
        if (expected[key] == erasing) {
          expected.erase(key);
          held[at] = held.back();
          held.pop_back();
          ASSERT_EQ(map.find(key), nullptr) << when;
        }
      }
      ASSERT_EQ(map.size(), expected.size()) << when;
      if (step % 16 == 0 || size < 100) expectSame(map, expected, when);
    }
    expectSame(map, expected, "size " + std::to_string(size) + ", at the end");
    for (const Thing* key : held) map.eraseIfHolding(key, expected[key]);
    EXPECT_EQ(map.size(), 0u);
  }
}

TEST(PointerMap, EmptyMapFindsAndErasesNothing) {
  Thing key{1};
  Thing value{2};
  host::PointerMap<Thing, Thing> map;
  EXPECT_EQ(map.find(&key), nullptr);
  map.eraseIfHolding(&key, &value);
  map.put(&key, &value);
  map.eraseIfHolding(&key, &key);  // another value: the entry stays
  EXPECT_EQ(map.find(&key), &value);
}

}  // namespace
