// A map from pointers to pointers in one flat table (open addressing, linear probing). The
// handler's end maps take an entry for each motion a copy fills and drop it when the motion
// goes, thousands at every step the undo history keeps; a heap node per entry, as a node-based
// map has, cost more than everything else the handler does for such a motion.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

template <class Key, class Value>
class PointerMap {
 public:
  // The value of `key`, or null.
  Value* find(const Key* key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = homeOf(key);; i = nextOf(i)) {
      if (slots_[i].key == key) return slots_[i].value;
      if (slots_[i].key == nullptr) return nullptr;
    }
  }

  // `key` (not null) now maps to `value`.
  void put(const Key* key, Value* value) {
    if ((used_ + 1) * 2 > slots_.size()) grow();
    std::size_t i = homeOf(key);
    while (slots_[i].key != nullptr && slots_[i].key != key) i = nextOf(i);
    if (slots_[i].key == nullptr) ++used_;
    slots_[i] = {key, value};
  }

  // Takes out the entry of `key` if it maps to `value`.
  void eraseIfHolding(const Key* key, const Value* value) {
    if (slots_.empty()) return;
    std::size_t hole = homeOf(key);
    while (slots_[hole].key != key) {
      if (slots_[hole].key == nullptr) return;
      hole = nextOf(hole);
    }
    if (slots_[hole].value != value) return;
    // Every later entry of the same run whose home is not between the hole and itself moves
    // back into the hole, so that no search stops short at an empty slot.
    for (std::size_t i = nextOf(hole); slots_[i].key != nullptr; i = nextOf(i)) {
      const std::size_t home = homeOf(slots_[i].key);
      const bool staysPut = hole < i ? (hole < home && home <= i) : (hole < home || home <= i);
      if (staysPut) continue;
      slots_[hole] = slots_[i];
      hole = i;
    }
    slots_[hole] = {};
    --used_;
  }

  std::size_t size() const { return used_; }

 private:
  struct Slot {
    const Key* key = nullptr;
    Value* value = nullptr;
  };

  std::size_t homeOf(const Key* key) const {
    // Fibonacci hashing: the multiply spreads the address's middle bits over the top ones.
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(key));
    return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  std::size_t nextOf(std::size_t i) const { return (i + 1) & (slots_.size() - 1); }

  void grow() {
    const std::size_t size = std::max<std::size_t>(16, slots_.size() * 2);
    std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(size));
    shift_ = 64;
    for (std::size_t half = size; half > 1; half /= 2) --shift_;
    used_ = 0;
    for (const Slot& slot : old) {
      if (slot.key != nullptr) put(slot.key, slot.value);
    }
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  unsigned shift_ = 64;
};

}  // namespace host
