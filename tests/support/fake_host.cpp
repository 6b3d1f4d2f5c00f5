#include "support/fake_host.h"

#include <algorithm>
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

// ---- globals ----

void* tableNamed(Host& host, const std::string& name) {
  if (name == KL_GLOBAL_INFO_MESSAGES) return &host.messages;
  if (name == KL_GLOBAL_PANEL_SERVICES) return &host.panels;
  if (name == KL_GLOBAL_ITEM_INFO) return &host.itemInfo;
  if (name == KL_GLOBAL_ENVELOPE_HANDLER) return &host.envelopes;
  return nullptr;
}

// ---- panels and controls ----

Panel* panelOf(HostPanel* handle) { return reinterpret_cast<Panel*>(handle); }

Control* controlOf(HostControl* handle) {
  for (const auto& panel : g_current->panelsMade) {
    for (const auto& control : panel->controls) {
      if (&control->table == handle) return control.get();
    }
  }
  return nullptr;
}

HostPanel* createPanel(const char* title, PanelServices*) {
  if (g_current->refusedPanels.count(title)) return nullptr;
  auto panel = std::make_unique<Panel>();
  panel->title = title;
  g_current->panelsMade.push_back(std::move(panel));
  return reinterpret_cast<HostPanel*>(g_current->panelsMade.back().get());
}

void destroyPanel(HostPanel* handle) { panelOf(handle)->destroyed = true; }

int32_t openPanel(HostPanel* handle, int32_t flags) {
  Panel& panel = *panelOf(handle);
  panel.openFlags.push_back(flags);
  return g_current->onOpen ? g_current->onOpen(panel) : 0;
}

bool isSizeTag(int32_t tag) { return tag == PanelWidth || tag == PanelHeight; }

int32_t getPanelTag(HostPanel* handle, int32_t tag, void* value) {
  const intptr_t stored = panelOf(handle)->tags[tag];
  if (isSizeTag(tag)) {
    *static_cast<int32_t*>(value) = static_cast<int32_t>(stored);
  } else {
    *static_cast<void**>(value) = reinterpret_cast<void*>(stored);
  }
  return 1;
}

int32_t setPanelTag(HostPanel* handle, int32_t tag, void* value) {
  panelOf(handle)->tags[tag] =
      isSizeTag(tag) ? *static_cast<int32_t*>(value) : reinterpret_cast<intptr_t>(value);
  return 1;
}

void drawControl(HostControl*, int32_t) {}

int32_t getControlTag(HostControl* handle, int32_t tag, ValueCell* cell) {
  Control& control = *controlOf(handle);
  if (tag == ControlPanel) {
    cell->integer.value = reinterpret_cast<intptr_t>(control.panel);
  } else if (tag != ControlValue) {
    cell->integer.value = control.tags[tag];
  } else if (cell->kind == ValueKindText) {
    const size_t room = static_cast<size_t>(cell->text.length);
    if (room == 0) return 1;
    const size_t length = std::min(control.text.size(), room - 1);
    std::memcpy(cell->text.buffer, control.text.data(), length);
    cell->text.buffer[length] = '\0';
  } else if (cell->kind == ValueKindFloat) {
    cell->number.value = control.number;
  } else {
    cell->integer.value = control.integer;
  }
  return 1;
}

int32_t setControlTag(HostControl* handle, int32_t tag, ValueCell* cell) {
  Control& control = *controlOf(handle);
  if (tag != ControlValue) {
    control.tags[tag] = cell->integer.value;
  } else if (cell->kind == ValueKindText) {
    const char* text = cell->text.buffer;
    control.text.assign(text, std::find(text, text + cell->text.length, '\0'));
  } else if (cell->kind == ValueKindFloat) {
    control.number = cell->number.value;
  } else {
    control.integer = cell->integer.value;
  }
  return 1;
}

HostControl* addControl(HostPanel* handle, const char* typeName,
                        const ControlDescriptor* descriptor, const char* label) {
  if (g_current->refusedControls.count(label)) return nullptr;
  Panel& panel = *panelOf(handle);
  auto control = std::make_unique<Control>();
  control->table = HostControl{drawControl, getControlTag, setControlTag};
  control->panel = &panel;
  control->type = typeName;
  control->label = label;
  control->descriptor = *descriptor;
  panel.controls.push_back(std::move(control));
  return &panel.controls.back()->table;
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
  panels.createPanel = createPanel;
  panels.destroyPanel = destroyPanel;
  panels.openPanel = openPanel;
  panels.getPanelTag = getPanelTag;
  panels.setPanelTag = setPanelTag;
  panels.addControl = addControl;
  panels.userData = &layout;
}

Host::~Host() { g_current = nullptr; }

Host* Host::current() { return g_current; }

void* Host::globalLookup(const char* name, int32_t) {
  g_current->lookedUp.emplace_back(name);
  if (g_current->omittedGlobals.count(name)) return nullptr;
  return tableNamed(*g_current, name);
}

Panel* Host::lastPanel() const { return panelsMade.empty() ? nullptr : panelsMade.back().get(); }

Control* Panel::control(const std::string& wanted) {
  for (const auto& c : controls) {
    if (c->label == wanted) return c.get();
  }
  return nullptr;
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
