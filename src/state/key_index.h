// Where the keys of each item's motion stand, so that the picture and the mouse find the first
// key at or after a frame by a binary search instead of a walk from the motion's first key
// (a million keys take a walk of milliseconds).
//
// An item's index is built as far as it is asked for and kept in the state: pointers to the
// motion's keys in list order, which is frame order. It stays true while the motion keeps the
// same key records in the same order; frames changed in place with the order kept and marks
// changed are fine. Whoever may add, remove or relink a motion's keys, or give an item another
// motion, drops the index afterwards, before anything draws: the command layer after every
// command that may change a motion (those that make an undo step, undo and redo) and after the
// motion panel, the main panel opened again after a failed save, and the teardown, which
// releases it. Nothing checks it for staleness. While the handler's motion panel is open
// (`keysInFlux`) every question builds the item's keys afresh.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>

#include "state/editor_state.h"

// The keys of an item's motion, in list order.
using IndexedKeys = std::span<MotionKey* const>;

// The item's keys from its first one, indexed now as far as they are not yet: at least every
// key whose frame is at most `through` and the first key after them, so that firstKeyFrom finds
// any frame up to through + 1 (nothing for an item outside the scene or without a motion). A
// view near the start of a long motion thus indexes only its first keys. The span holds until
// the index is dropped or this item's keys are asked for again. Throws std::bad_alloc when
// memory runs out for it.
IndexedKeys indexedKeys(EditorState& state, int32_t item,
                        int64_t through = std::numeric_limits<int64_t>::max());

// The position of the first of `keys` whose frame is at least `frame` (keys.size() when none).
std::size_t firstKeyFrom(IndexedKeys keys, int64_t frame);

// Every item's index released; the next question builds afresh.
void dropKeyIndex(EditorState& state) noexcept;

// What is kept for the item as it was indexed, with no build and no check against the motion:
// the keys taken from its first one, and the key the index would take next (null once it took
// the whole list). Nothing when none are kept. For the checks that an index never outlives the
// keys it points to.
struct KeptKeys {
  IndexedKeys keys;
  const MotionKey* next;
};
std::optional<KeptKeys> keptKeys(const EditorState& state, int32_t item) noexcept;
