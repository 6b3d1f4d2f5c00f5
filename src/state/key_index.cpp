#include "state/key_index.h"

#include <algorithm>
#include <vector>

namespace {

// An item's keys, once found.
struct ItemKeys {
  bool built = false;
  std::vector<MotionKey*> keys;
};

}  // namespace

struct KeyIndex {
  std::vector<ItemKeys> items;  // by item index, as many as asked for
};

namespace {

// The motion's keys along its list, at most keyCount of them, as the picture counts them.
void buildItemKeys(ItemKeys& entry, const Motion& motion) {
  entry.built = false;
  entry.keys.clear();
  entry.keys.reserve(static_cast<std::size_t>(std::max(motion.keyCount, 0)));
  int32_t n = 0;
  for (MotionKey* key = motion.firstKey; key != nullptr && n < motion.keyCount;
       key = key->next, ++n) {
    entry.keys.push_back(key);
  }
  entry.built = true;
}

}  // namespace

IndexedKeys indexedKeys(EditorState& state, int32_t item) {
  if (item < 0 || item >= state.itemCount || state.items[item].motion == nullptr) return {};
  const Motion& motion = *state.items[item].motion;
  if (state.keyIndex == nullptr) state.keyIndex = new KeyIndex;
  std::vector<ItemKeys>& items = state.keyIndex->items;
  const auto place = static_cast<std::size_t>(item);
  if (items.size() <= place) items.resize(place + 1);
  ItemKeys& entry = items[place];
  if (!entry.built || state.keysInFlux) buildItemKeys(entry, motion);
  return entry.keys;
}

std::size_t firstKeyFrom(IndexedKeys keys, int64_t frame) {
  const auto found = std::partition_point(
      keys.begin(), keys.end(), [frame](const MotionKey* key) { return key->frame < frame; });
  return static_cast<std::size_t>(found - keys.begin());
}

void dropKeyIndex(EditorState& state) noexcept {
  delete state.keyIndex;
  state.keyIndex = nullptr;
}

std::optional<IndexedKeys> keptKeys(const EditorState& state, int32_t item) noexcept {
  if (state.keyIndex == nullptr || item < 0) return std::nullopt;
  const std::vector<ItemKeys>& items = state.keyIndex->items;
  const auto place = static_cast<std::size_t>(item);
  if (place >= items.size() || !items[place].built) return std::nullopt;
  return IndexedKeys(items[place].keys);
}
