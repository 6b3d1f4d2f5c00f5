#include "fuzz_host.h"

#include <cstdlib>
#include <vector>

#include "entry/stages.h"
#include "scene/item_kinds.h"
#include "scene/scene_source.h"

namespace fuzz_host {
namespace {

struct HostItem {
  int32_t type;
  ItemId parent;
};

std::vector<HostItem> g_items;  // item identifier i + 1 is g_items[i]
long long g_liveMotions = 0;

InfoMessages g_messages{};
EnvelopeHandler g_envelopes{};
ItemInfo g_itemInfo{};
PanelServices g_panels{};

void showError(const char*, const char*) {}

// The handler's own record is longer than the shared fields: it keeps the last key too.
struct HandlerMotion {
  Motion shared;
  MotionKey* lastKey;
};

HandlerMotion& handlerMotion(Motion* motion) { return *reinterpret_cast<HandlerMotion*>(motion); }

Motion* newMotion(int32_t*) {
  auto* motion = static_cast<HandlerMotion*>(std::calloc(1, sizeof(HandlerMotion)));
  if (!motion) return nullptr;
  ++g_liveMotions;
  return &motion->shared;
}

void freeMotion(Motion* motion) {
  if (!motion) return;
  for (MotionKey* key = motion->firstKey; key;) {
    MotionKey* next = key->next;
    std::free(key);
    key = next;
  }
  std::free(&handlerMotion(motion));
  --g_liveMotions;
}

// After every key of lower or equal frame, searching from the end: a scene comes in frame order.
void insertKey(Motion* motion, MotionKey* key) {
  MotionKey*& last = handlerMotion(motion).lastKey;
  MotionKey* before = last;
  while (before && before->frame > key->frame) before = before->prev;
  key->prev = before;
  key->next = before ? before->next : motion->firstKey;
  if (key->next) {
    key->next->prev = key;
  } else {
    last = key;
  }
  (before ? before->next : motion->firstKey) = key;
  ++motion->keyCount;
}

ItemId nextOfType(size_t from, int32_t type) {
  for (size_t i = from; i < g_items.size(); ++i) {
    if (g_items[i].type == type) return i + 1;
  }
  return 0;
}

// Bones are not walked apart from their objects here: every item is an object, light or camera.
ItemId firstItem(int32_t type, ItemId) { return type == ItemTypeBone ? 0 : nextOfType(0, type); }
ItemId nextItem(ItemId id) { return nextOfType(id, g_items[id - 1].type); }
ItemId parentOf(ItemId id) { return g_items[id - 1].parent; }
const char* nameOf(ItemId id) { return id % 3 ? "item" : nullptr; }

void nothing() {}

}  // namespace

void begin(EditorState& state, std::string_view text) {
  // One host item per item start line and a camera, each with a parent picked by a byte of
  // the text: none, another item (loops too), or one that does not exist.
  g_items.clear();
  SceneSource lines(text);
  size_t start = 0;
  while (!lines.atEnd()) {
    if (const ItemKind* kind = itemKindStartedBy(lines.readLine(start))) {
      g_items.push_back({kind->itemType == ItemTypeLight ? ItemTypeLight : ItemTypeObject, 0});
    }
  }
  g_items.push_back({ItemTypeCamera, 0});
  for (size_t i = 0; i < g_items.size() && !text.empty(); ++i) {
    const auto pick = static_cast<unsigned char>(text[(i * 7919) % text.size()]);
    g_items[i].parent = pick % 4 == 0 ? 0 : pick % (g_items.size() + 2);
  }

  g_messages.unused0 = nothing;
  g_messages.showError = showError;
  g_envelopes.newMotion = newMotion;
  g_envelopes.freeMotion = freeMotion;
  g_envelopes.insertKey = insertKey;
  g_itemInfo.firstItem = firstItem;
  g_itemInfo.nextItem = nextItem;
  g_itemInfo.parentOf = parentOf;
  g_itemInfo.nameOf = nameOf;

  initEditorState(state);
  state.messages = &g_messages;
  state.envelopes = &g_envelopes;
  state.itemInfo = &g_itemInfo;
  state.panels = &g_panels;
}

void end(EditorState& state) {
  tearDown(state);
  if (g_liveMotions != 0) std::abort();
}

}  // namespace fuzz_host
