/*
 * Keeps one current scene for the process and answers the item queries of the two function tables
 * from it. loadScene parses a file and replaces the item lists and path together; the query
 * functions turn identifiers into indexes in those lists and back. Identifiers are plain
 * positions, so after another load the same number may name a different item.
 */
#include "scene/scene_items.h"

#include <string>
#include <string_view>

#include "faults/fault_plan.h"
#include "platform/mapped_file.h"
#include "scene/item_lists.h"
#include "transcript/transcript.h"

namespace host {
namespace {

// Identifiers are the item's start place plus a base, so that 0 is never one and an item
// index passed where an identifier belongs does not look valid.
constexpr ItemId kFirstItemId = 0x10000;

// Fills the table slots that have no behaviour here.
void doNothing() {}

ItemLists& currentItems() {
  static ItemLists lists;
  return lists;
}

std::string& currentScenePath() {
  static std::string path;
  return path;
}

// The third item, index 2, gets 0x10002. kNoItem becomes 0, which is how the end of a list or a
// missing parent is reported.
ItemId idOf(std::size_t index) {
  return index == kNoItem ? 0 : kFirstItemId + static_cast<ItemId>(index);
}

const HostItem* itemOf(ItemId id) {
  const auto& items = currentItems().items;
  // The lower bound is tested first so that the subtraction cannot go below zero.
  if (id < kFirstItemId || id - kFirstItemId >= items.size()) return nullptr;
  return &items[id - kFirstItemId];
}

// The file's items; nothing when it cannot be opened or read, or is no scene.
std::optional<ItemLists> readSceneFile(const char* path) {
  // The mapping only has to last through the parse, since the items keep their names in strings of
  // their own.
  MappedFile file;
  if (!file.open(path)) return std::nullopt;
  return readSceneItems(file.bytes());
}

bool loadSceneItems(const char* path) {
  if (path == nullptr) return false;
  const FaultPlan& faults = faultPlan();
  // A planned fault refuses the load before the file is touched.
  if (faults.refuseEveryLoad || faults.loadPaths.count(path) != 0) return false;
  auto lists = readSceneFile(path);
  if (!lists) return false;
  // Nothing is replaced until the parse has succeeded, so a failed load leaves the earlier scene
  // and its path in place.
  currentItems() = std::move(*lists);
  currentScenePath() = path;
  return true;
}

// Success and failure are both written to the transcript, a null path as an empty one.
int32_t loadScene(const char* path, const char* /*name*/) {
  const bool loaded = loadSceneItems(path);
  writeTranscript("scene load " + quoted(path != nullptr ? path : "") +
                  (loaded ? " ok" : " failed"));
  return loaded ? 1 : 0;
}

// parent matters only for bones, and only an object's identifier gives any.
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

// The pointer goes into the current lists and is good only until the next successful load.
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

const std::string& loadedScenePath() { return currentScenePath(); }

}  // namespace host
