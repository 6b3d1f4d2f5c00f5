#include "support/fake_host.h"

#include "envelope/envelope_table.h"
#include "envelope/motion_store.h"

namespace fake {
namespace {

// Null outside a Host's lifetime, so the tables' functions may be called only while one lives.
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
  // The object is compared for bones only; for other kinds the argument has no effect.
  for (size_t i = from; i < g_current->items.size(); ++i) {
    const HostItem& item = g_current->items[i];
    if (item.type == type && (type != ItemTypeBone || item.boneOf == boneOf)) return item.id;
  }
  // 0 ends a walk, so a test's items need nonzero ids.
  return 0;
}

ItemId firstItem(int32_t type, ItemId parent) { return nextOfKind(0, type, parent); }

ItemId nextItem(ItemId id) {
  for (size_t i = 0; i < g_current->items.size(); ++i) {
    const HostItem& item = g_current->items[i];
    // Going on from i + 1 with the item's own type and object keeps a walk over bones within one
    // object.
    if (item.id == id) return nextOfKind(i + 1, item.type, item.boneOf);
  }
  return 0;
}

ItemId parentOf(ItemId id) {
  const HostItem* item = findItem(id);
  return item ? item->parent : 0;
}

// The text belongs to the entry in `items`, so the pointer lasts only until that entry changes or
// moves.
const char* nameOf(ItemId id) {
  const HostItem* item = findItem(id);
  return item ? item->name.c_str() : nullptr;
}

// The stand-in host's own handler, counted and with the test's refusal in front of it.
Motion* newMotion(int32_t* info) {
  ++g_current->newMotionCalls;
  // Counting comes first, so calls number from 1: with refuseMotionCall 2 the first call succeeds,
  // the second gives null and the third succeeds again.
  if (g_current->newMotionCalls == g_current->refuseMotionCall) return nullptr;
  Motion* motion = host::newMotion(info);
  if (motion) ++g_current->liveMotions;
  return motion;
}

void freeMotion(Motion* motion) {
  // The address is logged before the motion is freed and serves for comparison only; a null is
  // logged too but leaves liveMotions alone.
  g_current->freedMotions.push_back(motion);
  if (motion) --g_current->liveMotions;
  host::freeMotion(motion);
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
  envelopes = *host::envelopeHandlerTable();
  envelopes.newMotion = newMotion;
  envelopes.freeMotion = freeMotion;
  panels.userData = &layout;
}

Host::~Host() { g_current = nullptr; }

Host* Host::current() { return g_current; }

void* Host::globalLookup(const char* name, int32_t) {
  // Logged before the refusal, so lookedUp also shows the names that were answered with null.
  g_current->lookedUp.emplace_back(name);
  if (g_current->omittedGlobals.count(name)) return nullptr;
  return tableNamed(*g_current, name);
}

// The state borrows this host's tables, so the Host must outlive it; panels is the host's own
// table here, whatever offeredPanels points at.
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
