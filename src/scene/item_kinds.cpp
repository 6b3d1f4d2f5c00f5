#include "scene/item_kinds.h"

const ItemKind* itemKindStartedBy(std::string_view line) {
  // Asked for every line of a scene, most of them numbers: the first character decides
  // nearly all of them without a comparison of the whole word.
  if (line.empty()) return nullptr;
  for (const ItemKind& kind : kItemKinds) {
    for (std::string_view word : kind.startWords) {
      if (!word.empty() && word.front() == line.front() && line.starts_with(word)) return &kind;
    }
  }
  return nullptr;
}

const ItemKind* itemKindOf(int32_t itemType) {
  for (const ItemKind& kind : kItemKinds) {
    if (kind.itemType == itemType) return &kind;
  }
  return nullptr;
}
