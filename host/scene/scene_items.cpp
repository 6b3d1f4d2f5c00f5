#include "scene/scene_items.h"

#include <cstdio>
#include <string>

#include "faults/fault_plan.h"
#include "scene/item_lists.h"
#include "transcript/transcript.h"

namespace host {
namespace {

// Identifiers are the item's start place plus a base, so that 0 is never one and an item
// index passed where an identifier belongs does not look valid.
constexpr ItemId kFirstItemId = 0x10000;

void doNothing() {}

ItemLists& currentItems() {
  static ItemLists lists;
  return lists;
}

ItemId idOf(std::size_t index) {
  return index == kNoItem ? 0 : kFirstItemId + static_cast<ItemId>(index);
}

const HostItem* itemOf(ItemId id) {
  const auto& items = currentItems().items;
  if (id < kFirstItemId || id - kFirstItemId >= items.size()) return nullptr;
  return &items[id - kFirstItemId];
}

// The whole file in one read; nothing when it cannot be opened or read.
std::optional<std::string> readWholeFile(const char* path) {
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) return std::nullopt;
  std::string text;
  if (std::fseek(file, 0, SEEK_END) == 0) {
    const long size = std::ftell(file);
    if (size > 0) text.reserve(static_cast<std::size_t>(size));
    std::rewind(file);
  }
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return std::nullopt;
  return text;
}

bool loadSceneItems(const char* path) {
  if (path == nullptr) return false;
  const FaultPlan& faults = faultPlan();
  if (faults.refuseEveryLoad || faults.loadPaths.count(path) != 0) return false;
  const auto text = readWholeFile(path);
  if (!text) return false;
  auto lists = readSceneItems(*text);
  if (!lists) return false;
  currentItems() = std::move(*lists);
  return true;
}

int32_t loadScene(const char* path, const char* /*name*/) {
  const bool loaded = loadSceneItems(path);
  writeTranscript("scene load " + quoted(path != nullptr ? path : "") +
                  (loaded ? " ok" : " failed"));
  return loaded ? 1 : 0;
}

ItemId firstItem(int32_t type, ItemId parent) {
  const ItemLists& lists = currentItems();
  switch (type) {
    case ItemTypeObject:
      return idOf(lists.firstObject);
    case ItemTypeLight:
      return idOf(lists.firstLight);
    case ItemTypeCamera:
      return idOf(lists.camera);
    case ItemTypeBone: {
      const HostItem* object = itemOf(parent);
      return object != nullptr && object->type == ItemTypeObject ? idOf(object->firstBone) : 0;
    }
    default:
      return 0;
  }
}

ItemId nextItem(ItemId item) {
  const HostItem* found = itemOf(item);
  return found != nullptr ? idOf(found->next) : 0;
}

ItemId parentOf(ItemId item) {
  const HostItem* found = itemOf(item);
  return found != nullptr ? idOf(found->parent) : 0;
}

const char* nameOf(ItemId item) {
  const HostItem* found = itemOf(item);
  return found != nullptr ? found->name.c_str() : nullptr;
}

}  // namespace

LayoutFunctions* layoutFunctionTable() {
  static LayoutFunctions table{doNothing, loadScene};
  return &table;
}

ItemInfo* itemInfoTable() {
  static ItemInfo table{firstItem, nextItem,  doNothing, doNothing, parentOf,
                        doNothing, doNothing, doNothing, nameOf};
  return &table;
}

}  // namespace host
