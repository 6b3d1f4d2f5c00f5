#include "fuzz_host.h"

#include <cstdlib>
#include <vector>

#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "envelope/motion_store.h"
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

// The stand-in host's handler, with every motion counted.
Motion* newMotion(int32_t* info) {
  Motion* motion = host::newMotion(info);
  if (motion) ++g_liveMotions;
  return motion;
}

void freeMotion(Motion* motion) {
  if (motion) --g_liveMotions;
  host::freeMotion(motion);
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
  g_envelopes = *host::envelopeHandlerTable();
  g_envelopes.newMotion = newMotion;
  g_envelopes.freeMotion = freeMotion;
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
