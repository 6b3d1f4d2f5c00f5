#include "scene/scene_items.h"

// First version: no scene is ever loaded, so the item lists stay empty.
namespace host {

LayoutFunctions* layoutFunctionTable() {
  static LayoutFunctions table{};
  return &table;
}

ItemInfo* itemInfoTable() {
  static ItemInfo table{};
  return &table;
}

}  // namespace host
