// The flat pointer map against std::unordered_map, over enough puts and erases that runs of
// entries wrap around the table's end, grow it and close up behind erased entries.
#include <gtest/gtest.h>

#include <random>
#include <unordered_map>
#include <vector>

#include "envelope/pointer_map.h"

namespace {

struct Thing {
  int id;
};

TEST(PointerMap, AgreesWithANodeMapOverRandomPutsAndErases) {
  std::vector<Thing> keys(300);
  std::vector<Thing> values(4);
  host::PointerMap<Thing, Thing> map;
  std::unordered_map<const Thing*, Thing*> expected;
  std::mt19937 random(7);
  for (int step = 0; step < 20000; ++step) {
    const Thing* key = &keys[random() % keys.size()];
    Thing* value = &values[random() % values.size()];
    if (random() % 3 == 0) {
      map.eraseIfHolding(key, value);
      const auto found = expected.find(key);
      if (found != expected.end() && found->second == value) expected.erase(found);
    } else {
      map.put(key, value);
      expected[key] = value;
    }
    if (step % 97 == 0) {
      for (const Thing& probe : keys) {
        const auto found = expected.find(&probe);
        ASSERT_EQ(map.find(&probe), found == expected.end() ? nullptr : found->second) << step;
      }
      ASSERT_EQ(map.size(), expected.size());
    }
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
