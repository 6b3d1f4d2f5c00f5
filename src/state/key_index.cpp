#include "state/key_index.h"

#include <algorithm>
#include <vector>

namespace {

// An item's keys from its first one, as far as they have been asked for.
struct ItemKeys {
  bool started = false;
  MotionKey* next = nullptr;  // the first key not taken yet; null once the list is done
  std::vector<MotionKey*> keys;
};

}  // namespace

struct KeyIndex {
  std::vector<ItemKeys> items;  // by item index, as many as asked for
};

namespace {

// Takes the motion's keys along its list, at most keyCount of them as the picture counts them,
// until every key up to `through` and the first one after them are in.
void extendItemKeys(ItemKeys& entry, const Motion& motion, int64_t through) {
  if (!entry.started) {
    entry.keys.clear();
    entry.next = motion.firstKey;
    entry.started = true;
  }
  const auto most = static_cast<std::size_t>(std::max(motion.keyCount, 0));
  while (entry.next != nullptr && entry.keys.size() < most &&
         (entry.keys.empty() || entry.keys.back()->frame <= through)) {
    entry.keys.push_back(entry.next);
    entry.next = entry.next->next;
  }
}

}  // namespace

IndexedKeys indexedKeys(EditorState& state, int32_t item, int64_t through) {
  if (item < 0 || item >= state.scene.trackCount || state.scene.items[item].motion == nullptr)
    return {};
  const Motion& motion = *state.scene.items[item].motion;
  if (state.scene.keyIndex == nullptr) state.scene.keyIndex = new KeyIndex;
  std::vector<ItemKeys>& items = state.scene.keyIndex->items;
  const auto place = static_cast<std::size_t>(item);
  if (items.size() <= place) items.resize(place + 1);
  ItemKeys& entry = items[place];
  if (state.scene.keysInFlux) entry.started = false;
  extendItemKeys(entry, motion, through);
  return entry.keys;
}

std::size_t firstKeyFrom(IndexedKeys keys, int64_t frame) {
  const auto found = std::partition_point(
      keys.begin(), keys.end(), [frame](const MotionKey* key) { return key->frame < frame; });
  return static_cast<std::size_t>(found - keys.begin());
}

void dropKeyIndex(EditorState& state) noexcept {
  delete state.scene.keyIndex;
  state.scene.keyIndex = nullptr;
}

std::optional<KeptKeys> keptKeys(const EditorState& state, int32_t item) noexcept {
  if (state.scene.keyIndex == nullptr || item < 0) return std::nullopt;
  const std::vector<ItemKeys>& items = state.scene.keyIndex->items;
  const auto place = static_cast<std::size_t>(item);
  if (place >= items.size() || !items[place].started) return std::nullopt;
  return KeptKeys{items[place].keys, items[place].next};
}
