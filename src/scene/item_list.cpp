#include "scene/item_list.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace {

// The first item index of every identifier, so that a whole list is looked up in linear time.
using ItemIndex = std::unordered_map<ItemId, int32_t>;

ItemIndex indexItems(const EditorState& state) {
  ItemIndex index;
  index.reserve(static_cast<size_t>(state.scene.itemCount));
  for (int32_t i = 0; i < state.scene.itemCount; ++i) index.emplace(state.scene.items[i].itemId, i);
  return index;
}

int32_t lookUp(const ItemIndex& index, ItemId id) {
  const auto found = index.find(id);
  return found == index.end() ? -1 : found->second;
}

// `name` after 3 spaces per level of `depth`, cut to fit the field with its terminator. `name`
// may be the item's own name field.
void setIndentedName(SceneItem& item, const char* name, int32_t depth) {
  constexpr size_t room = kNameSize - 1;
  const size_t indent = std::min(room, static_cast<size_t>(depth) * 3);
  const size_t length = std::min(room - indent, std::strlen(name));
  std::memmove(item.name + indent, name, length);
  std::memset(item.name, ' ', indent);
  item.name[indent + length] = '\0';
}

// Binds the host's items to the file's items in the order of the host's walk: each object
// followed by its bones, then the lights, then the first camera. Items of the file beyond what
// the host holds keep identifier 0 and an empty name; host items beyond the file's are left out.
void walkHostItems(EditorState& state) {
  const ItemInfo& info = *state.itemInfo;
  int32_t next = 0;
  const auto full = [&] { return next >= state.scene.itemCount; };
  const auto fill = [&](ItemId id) {
    SceneItem& item = state.scene.items[next++];
    item.itemId = id;
    item.parentId = info.parentOf(id);
    const char* name = info.nameOf(id);
    setIndentedName(item, name ? name : "", 0);
  };
  for (ItemId object = info.firstItem(ItemTypeObject, 0); object && !full();
       object = info.nextItem(object)) {
    fill(object);
    for (ItemId bone = info.firstItem(ItemTypeBone, object); bone && !full();
         bone = info.nextItem(bone)) {
      fill(bone);
    }
  }
  for (ItemId light = info.firstItem(ItemTypeLight, 0); light && !full();
       light = info.nextItem(light)) {
    fill(light);
  }
  const ItemId camera = info.firstItem(ItemTypeCamera, 0);
  if (camera && !full()) fill(camera);
}

// The number of parent links above every item. A parent that is not among the items is one
// more level; an item above which the links run in a loop gets itemCount levels, where a walk
// up the links would stop. Each item is climbed past once.
void setDepths(EditorState& state, const ItemIndex& index) {
  const int32_t count = state.scene.itemCount;
  constexpr int32_t unknown = -1;
  constexpr int32_t climbing = -2;
  std::vector<int32_t> depth(static_cast<size_t>(count), unknown);
  std::vector<int32_t> chain;
  for (int32_t start = 0; start < count; ++start) {
    if (depth[start] != unknown) continue;
    chain.clear();
    int32_t topDepth = 0;
    for (int32_t i = start;;) {
      depth[i] = climbing;
      chain.push_back(i);
      const ItemId parent = state.scene.items[i].parentId;
      if (parent == 0) {
        topDepth = 0;
        break;
      }
      const int32_t parentIndex = lookUp(index, parent);
      if (parentIndex < 0) {
        topDepth = 1;
        break;
      }
      if (depth[parentIndex] == climbing) {
        topDepth = count;
        break;
      }
      if (depth[parentIndex] != unknown) {
        topDepth = std::min(count, depth[parentIndex] + 1);
        break;
      }
      i = parentIndex;
    }
    int32_t level = topDepth;
    for (auto item = chain.rbegin(); item != chain.rend(); ++item) {
      depth[*item] = level;
      level = std::min(count, level + 1);
    }
  }
  for (int32_t i = 0; i < count; ++i) {
    state.scene.items[i].depth = depth[i];
    setIndentedName(state.scene.items[i], state.scene.items[i].name, depth[i]);
  }
}

// The envelope of an item whose index is among the items; any other envelope is the scene's.
bool belongsToItem(const EditorState& state, const SceneItem& envelope) {
  return envelope.trackKind == TrackKind::ItemEnvelope && envelope.owner >= 0 &&
         envelope.owner < state.scene.itemCount;
}

// An item's envelope shows under it as a child would, in its colour; the scene's envelopes
// stand at the top level in grey.
void setEnvelopeRows(EditorState& state) {
  constexpr int32_t kSceneEnvelopeColour = 7;
  for (int32_t t = state.scene.itemCount; t < state.scene.trackCount; ++t) {
    SceneItem& envelope = state.scene.items[t];
    if (belongsToItem(state, envelope)) {
      const SceneItem& owner = state.scene.items[envelope.owner];
      envelope.colour = owner.colour;
      envelope.depth = owner.depth + 1;
    } else {
      envelope.colour = kSceneEnvelopeColour;
      envelope.depth = 0;
    }
    // However deep its item, the row shows the envelope's whole word: the indentation gives way.
    const auto wordRoom = static_cast<int32_t>(kNameSize - 1 - std::strlen(envelope.name));
    setIndentedName(envelope, envelope.name, std::max(0, std::min(envelope.depth, wordRoom / 3)));
  }
}

// Tree order: every item followed by its envelopes in file order, then all its descendants,
// the children of each item bones first, then the others, each group in ascending index. The
// scene's envelopes come last, in file order.
class DisplayOrder {
 public:
  explicit DisplayOrder(EditorState& state)
      : state_(state),
        placed_(static_cast<size_t>(state.scene.itemCount), false),
        envelopesOf_(static_cast<size_t>(state.scene.itemCount)) {
    for (int32_t i = 0; i < state.scene.itemCount; ++i) {
      childrenOf_[state.scene.items[i].parentId].push_back(i);
    }
    for (int32_t t = state.scene.itemCount; t < state.scene.trackCount; ++t) {
      const SceneItem& envelope = state.scene.items[t];
      if (belongsToItem(state, envelope)) {
        envelopesOf_[static_cast<size_t>(envelope.owner)].push_back(t);
      } else {
        sceneEnvelopes_.push_back(t);
      }
    }
    for (auto& [parent, children] : childrenOf_) {
      std::stable_partition(children.begin(), children.end(), [&](int32_t i) {
        return state.scene.items[i].itemType == ItemTypeBone;
      });
    }
  }

  void build(const ItemIndex& index) {
    placeTreesOf(0);
    // Items whose parent is not among the items head trees of their own, in index order.
    for (int32_t i = 0; i < state_.scene.itemCount; ++i) {
      const ItemId parent = state_.scene.items[i].parentId;
      if (!placed_[i] && parent != 0 && lookUp(index, parent) < 0) placeTree(i);
    }
    // What is left hangs from a parent loop, which no tree reaches.
    for (int32_t i = 0; i < state_.scene.itemCount; ++i) {
      if (!placed_[i]) place(i);
    }
    for (const int32_t envelope : sceneEnvelopes_) placeRow(envelope);
    for (int32_t r = 0; r < state_.scene.trackCount; ++r)
      state_.scene.items[state_.scene.rowOrder[r]].row = r;
  }

 private:
  void placeRow(int32_t track) { state_.scene.rowOrder[nextRow_++] = track; }

  void place(int32_t i) {
    placed_[i] = true;
    placeRow(i);
    for (const int32_t envelope : envelopesOf_[static_cast<size_t>(i)]) placeRow(envelope);
  }

  // Pushes the children of `parent` so that the first of them comes off the stack first. Each
  // parent's children are handed out once, even when two items share an identifier.
  void pushChildren(ItemId parent) {
    const auto found = childrenOf_.find(parent);
    if (found == childrenOf_.end()) return;
    const std::vector<int32_t> children = std::move(found->second);
    childrenOf_.erase(found);
    pending_.insert(pending_.end(), children.rbegin(), children.rend());
  }

  void drain() {
    while (!pending_.empty()) {
      const int32_t i = pending_.back();
      pending_.pop_back();
      if (placed_[i]) continue;
      place(i);
      // Identifier 0 is no item: an item the host did not fill has no children.
      if (state_.scene.items[i].itemId != 0) pushChildren(state_.scene.items[i].itemId);
    }
  }

  void placeTreesOf(ItemId parent) {
    pushChildren(parent);
    drain();
  }

  void placeTree(int32_t root) {
    pending_.push_back(root);
    drain();
  }

  EditorState& state_;
  std::vector<bool> placed_;
  std::unordered_map<ItemId, std::vector<int32_t>> childrenOf_;
  std::vector<std::vector<int32_t>> envelopesOf_;
  std::vector<int32_t> sceneEnvelopes_;
  std::vector<int32_t> pending_;
  int32_t nextRow_ = 0;
};

}  // namespace

int32_t findItemById(const EditorState& state, ItemId id) {
  for (int32_t i = 0; i < state.scene.itemCount; ++i) {
    if (state.scene.items[i].itemId == id) return i;
  }
  return -1;
}

void buildItemList(EditorState& state) {
  walkHostItems(state);
  const ItemIndex index = indexItems(state);
  setDepths(state, index);
  setEnvelopeRows(state);
  DisplayOrder(state).build(index);
}
