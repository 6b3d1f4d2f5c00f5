#include "scene/item_kinds.h"

const ItemKind* itemKindStartedBy(std::string_view line) {
  for (const ItemKind& kind : kItemKinds) {
    for (std::string_view word : kind.startWords) {
      if (!word.empty() && line.starts_with(word)) return &kind;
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
