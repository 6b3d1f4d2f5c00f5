#include "support/fake_host.h"

#include <cstdlib>
#include <cstring>

namespace fake {
namespace {

Host* g_current = nullptr;

void showError(const char* first, const char* second) {
  Message m;
  m.first = first ? first : "";
  m.hasSecond = second != nullptr;
  m.second = second ? second : "";
  g_current->shown.push_back(m);
}

int32_t loadScene(const char* path, const char*) {
  g_current->loadedScenes.emplace_back(path);
  return g_current->loadResult;
}

const HostItem* findItem(ItemId id) {
  for (const HostItem& item : g_current->items) {
    if (item.id == id) return &item;
  }
  return nullptr;
}

// The walk position of an item: the next item of the same kind (and, for bones, object).
ItemId nextOfKind(size_t from, int32_t type, ItemId boneOf) {
  for (size_t i = from; i < g_current->items.size(); ++i) {
    const HostItem& item = g_current->items[i];
    if (item.type == type && (type != ItemTypeBone || item.boneOf == boneOf)) return item.id;
  }
  return 0;
}

ItemId firstItem(int32_t type, ItemId parent) { return nextOfKind(0, type, parent); }

ItemId nextItem(ItemId id) {
  for (size_t i = 0; i < g_current->items.size(); ++i) {
    const HostItem& item = g_current->items[i];
    if (item.id == id) return nextOfKind(i + 1, item.type, item.boneOf);
  }
  return 0;
}

ItemId parentOf(ItemId id) {
  const HostItem* item = findItem(id);
  return item ? item->parent : 0;
}

const char* nameOf(ItemId id) {
  const HostItem* item = findItem(id);
  return item ? item->name.c_str() : nullptr;
}

Motion* newMotion(int32_t*) {
  ++g_current->newMotionCalls;
  if (g_current->newMotionCalls == g_current->refuseMotionCall) return nullptr;
  auto* motion = static_cast<Motion*>(std::calloc(1, sizeof(Motion)));
  motion->channelCount = KL_SCENE_CHANNELS;
  motion->endBehavior = 1;
  ++g_current->liveMotions;
  return motion;
}

void freeMotion(Motion* motion) {
  g_current->freedMotions.push_back(motion);
  if (!motion) return;
  for (MotionKey* key = motion->firstKey; key;) {
    MotionKey* next = key->next;
    std::free(key);
    key = next;
  }
  std::free(motion);
  --g_current->liveMotions;
}

// After every key of lower or equal frame. Linear: the tests' motions are small.
void insertKey(Motion* motion, MotionKey* key) {
  MotionKey* before = nullptr;
  for (MotionKey* k = motion->firstKey; k && k->frame <= key->frame; k = k->next) before = k;
  key->prev = before;
  key->next = before ? before->next : motion->firstKey;
  if (key->next) key->next->prev = key;
  if (before) {
    before->next = key;
  } else {
    motion->firstKey = key;
  }
  ++motion->keyCount;
}

void nothing() {}

void* tableNamed(Host& host, const std::string& name) {
  if (name == KL_GLOBAL_INFO_MESSAGES) return &host.messages;
  if (name == KL_GLOBAL_PANEL_SERVICES) return host.offeredPanels;
  if (name == KL_GLOBAL_ITEM_INFO) return &host.itemInfo;
  if (name == KL_GLOBAL_ENVELOPE_HANDLER) return &host.envelopes;
  return nullptr;
}

}  // namespace

Host::Host() {
  g_current = this;
  messages.unused0 = nothing;
  messages.showError = showError;
  layout.unused0 = nothing;
  layout.loadScene = loadScene;
  itemInfo.firstItem = firstItem;
  itemInfo.nextItem = nextItem;
  itemInfo.parentOf = parentOf;
  itemInfo.nameOf = nameOf;
  envelopes.newMotion = newMotion;
  envelopes.freeMotion = freeMotion;
  envelopes.insertKey = insertKey;
  panels.userData = &layout;
}

Host::~Host() { g_current = nullptr; }

Host* Host::current() { return g_current; }

void* Host::globalLookup(const char* name, int32_t) {
  g_current->lookedUp.emplace_back(name);
  if (g_current->omittedGlobals.count(name)) return nullptr;
  return tableNamed(*g_current, name);
}

EditorState Host::makeState() const {
  EditorState state;
  initEditorState(state);
  state.messages = const_cast<InfoMessages*>(&messages);
  state.panels = const_cast<PanelServices*>(&panels);
  state.itemInfo = const_cast<ItemInfo*>(&itemInfo);
  state.envelopes = const_cast<EnvelopeHandler*>(&envelopes);
  return state;
}

}  // namespace fake
