// The host's item lists as read from one scene file: every item in the order it started, with
// the links that the item walk follows.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/host_services.h"

namespace host {

inline constexpr std::size_t kNoItem = static_cast<std::size_t>(-1);

struct HostItem {
  ItemType type = ItemTypeObject;
  std::string name;
  std::size_t parent = kNoItem;     // index of the parent item, kNoItem for none
  std::size_t next = kNoItem;       // next item of the same list
  std::size_t firstBone = kNoItem;  // for an object: its first bone
};

struct ItemLists {
  std::vector<HostItem> items;  // in the order the items started in the file
  std::size_t firstObject = kNoItem;
  std::size_t firstLight = kNoItem;
  std::size_t camera = kNoItem;
};

// The items of a scene text, or nothing when its first word is not "LWSC".
std::optional<ItemLists> readSceneItems(std::string_view text);

// An object's name from its file path: the file name without directory and extension.
std::string objectNameFromPath(std::string_view path);

}  // namespace host
