#include "edit/selection.h"

#include "edit/acted_items.h"
#include "hostapi/value_cells.h"
#include "state/key_index.h"
#include "state/key_marks.h"

namespace {

// Whether a frame range leaves a key marked; `marked` is its mark before.
bool markAfter(int32_t low, int32_t high, int32_t frame, uint8_t qualifiers, bool marked) {
  if (low <= frame && frame <= high) return (qualifiers & markRemove) == 0;
  if ((qualifiers & (markAdd | markRemove)) != 0) return marked;
  return false;
}

void enterOneMode(EditorState& state) {
  bool found = false;
  for (int32_t item = 0; item < state.itemCount; ++item) {
    if (state.itemSelected[item] == 0) continue;
    if (!found) {
      state.currentItem = item;
      found = true;
    } else {
      markKeys(state, -1, -1, item);  // still MULTI here, so the index counts
    }
    state.itemSelected[item] = 0;
  }
}

void enterMultiMode(EditorState& state) {
  for (int32_t item = 0; item < state.itemCount; ++item) {
    state.itemSelected[item] = item == state.currentItem ? 1 : 0;
  }
  state.anchorItem = state.currentItem;
}

// A click on one of the pair of mode buttons, which the host has toggled already: the button
// stands for `ownMode` when on and for the other mode when off; `other` shows the result.
EditOutcome onModeButton(EditorState& state, HostControl* button, int32_t ownMode,
                         HostControl* other) {
  const bool on = getControlInteger(button, ControlValue) != 0;
  if ((state.selectionMode == ownMode) == on) return EditOutcome::Unchanged;
  const int32_t otherMode = ownMode == SelectionOne ? SelectionMulti : SelectionOne;
  const int32_t mode = on ? ownMode : otherMode;
  enterSelectionMode(state, mode);
  state.selectionMode = mode;
  setControlInteger(other, ControlValue, mode == otherMode ? 1 : 0);
  return EditOutcome::Changed;
}

// Sets every key's mark of the item to `markOf(frame, marked)`; in ONE mode the item is the
// current one, whatever was asked.
template <class MarkOf>
void setItemMarks(EditorState& state, int32_t item, MarkOf markOf) {
  if (state.selectionMode == SelectionOne) item = state.currentItem;
  Motion* motion = motionOf(state, item);
  if (motion == nullptr) return;
  for (MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
    setKeyMark(*motion, *key, markOf(key->frame, isKeyMarked(*motion, *key)));
  }
}

}  // namespace

EditOutcome markFrameRange(EditorState& state, int32_t low, int32_t high, bool add) {
  if (high < low) high = low;
  if (add) {
    state.mouseFlags |= markAdd;
  } else {
    state.mouseFlags &= static_cast<uint8_t>(~markAdd);
  }
  forEachActedItem(state, [&](int32_t item) { markKeys(state, low, high, item); });
  state.mouseFlags &= static_cast<uint8_t>(~markAdd);
  return EditOutcome::Changed;
}

void markKeyRange(EditorState& state, int32_t low, int32_t high, int32_t item) {
  const uint8_t qualifiers = state.mouseFlags;
  setItemMarks(state, item, [&](int32_t frame, bool marked) {
    return markAfter(low, high, frame, qualifiers, marked);
  });
}

void setRangeMarks(EditorState& state, int32_t item, int64_t low, int64_t high, bool marked) {
  if (low > high) return;
  const Motion* motion = motionOf(state, item);
  if (motion == nullptr) return;
  const IndexedKeys keys = indexedKeys(state, item, high);
  for (std::size_t n = firstKeyFrom(keys, low); n < keys.size() && keys[n]->frame <= high; ++n) {
    setKeyMark(*motion, *keys[n], marked);
  }
}

void markKeys(EditorState& state, int32_t low, int32_t high, int32_t item) {
  // Two pairs that no range can mean stand for "unmark all" and "mark all".
  if (low == -1 && high == -1) {
    setItemMarks(state, item, [](int32_t, bool) { return false; });
  } else if (low == 0 && high == -1) {
    setItemMarks(state, item, [](int32_t, bool) { return true; });
  } else {
    markKeyRange(state, low, high, item);
  }
}

void enterSelectionMode(EditorState& state, int32_t mode) {
  if (mode == SelectionOne) {
    enterOneMode(state);
  } else {
    enterMultiMode(state);
  }
  state.selectedCount = 1;
}

EditOutcome onOneButton(EditorState& state, HostControl* button) {
  return onModeButton(state, button, SelectionOne, state.multiButton);
}

EditOutcome onMultiButton(EditorState& state, HostControl* button) {
  return onModeButton(state, button, SelectionMulti, state.oneButton);
}

EditOutcome selectAllKeys(EditorState& state) {
  forEachActedItem(state, [&](int32_t item) { markKeys(state, 0, -1, item); });
  return EditOutcome::Changed;
}

EditOutcome deselectAllKeys(EditorState& state) {
  forEachActedItem(state, [&](int32_t item) { markKeys(state, -1, -1, item); });
  return EditOutcome::Changed;
}
