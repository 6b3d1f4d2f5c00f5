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

// The first selected track becomes the current one; every later one is unmarked with its
// followers, but an envelope that follows the new current track keeps its marks, as that
// track's own do.
void enterOneMode(EditorState& state) {
  SceneDocument& scene = state.scene;
  int32_t current = -1;
  const auto unmark = [&](int32_t track) {
    const SceneItem& record = scene.items[track];
    if (record.trackKind == TrackKind::ItemEnvelope && record.owner == current) return;
    markTrackKeys(state, -1, -1, track, 0);
  };
  for (int32_t track = 0; track < scene.trackCount; ++track) {
    if (scene.itemSelected[track] == 0) continue;
    if (current < 0) {
      current = track;
      scene.currentItem = track;
    } else {
      unmark(track);
      forEachFollower(state, track, unmark);
    }
    scene.itemSelected[track] = 0;
  }
}

void enterMultiMode(EditorState& state) {
  for (int32_t item = 0; item < state.scene.trackCount; ++item) {
    state.scene.itemSelected[item] = item == state.scene.currentItem ? 1 : 0;
  }
  state.scene.anchorItem = state.scene.currentItem;
}

// A click on one of the pair of mode buttons, which the host has toggled already: the button
// stands for `ownMode` when on and for the other mode when off; `other` shows the result.
EditOutcome onModeButton(EditorState& state, HostControl* button, int32_t ownMode,
                         HostControl* other) {
  const bool on = getControlInteger(button, ControlValue) != 0;
  if ((state.scene.selectionMode == ownMode) == on) return EditOutcome::Unchanged;
  const int32_t otherMode = ownMode == SelectionOne ? SelectionMulti : SelectionOne;
  const int32_t mode = on ? ownMode : otherMode;
  enterSelectionMode(state, mode);
  state.scene.selectionMode = mode;
  setControlInteger(other, ControlValue, mode == otherMode ? 1 : 0);
  return EditOutcome::Changed;
}

// In ONE mode the track marked is the current one, whatever was asked.
int32_t markedTrack(const EditorState& state, int32_t item) {
  return state.scene.selectionMode == SelectionOne ? state.scene.currentItem : item;
}

// Sets every key's mark of the track to `markOf(frame, marked)`.
template <class MarkOf>
void setTrackMarks(EditorState& state, int32_t track, MarkOf markOf) {
  Motion* motion = motionOf(state, track);
  if (motion == nullptr) return;
  for (MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
    setKeyMark(*motion, *key, markOf(key->frame, isKeyMarked(*motion, *key)));
  }
}

}  // namespace

void markTrackRange(EditorState& state, int32_t low, int32_t high, int32_t track,
                    uint8_t qualifiers) {
  setTrackMarks(state, track, [&](int32_t frame, bool marked) {
    return markAfter(low, high, frame, qualifiers, marked);
  });
}

EditOutcome markFrameRange(EditorState& state, int32_t low, int32_t high, bool add) {
  if (high < low) high = low;
  const uint8_t qualifiers = add ? markAdd : 0;
  forEachTrackActedOn(state, [&](int32_t track) {
    markTrackKeys(state, low, high, track, qualifiers);
  });
  return EditOutcome::Changed;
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

void markTrackKeys(EditorState& state, int32_t low, int32_t high, int32_t track,
                   uint8_t qualifiers) {
  // Two pairs that no range can mean stand for "unmark all" and "mark all".
  if (low == -1 && high == -1) {
    setTrackMarks(state, track, [](int32_t, bool) { return false; });
  } else if (low == 0 && high == -1) {
    setTrackMarks(state, track, [](int32_t, bool) { return true; });
  } else {
    markTrackRange(state, low, high, track, qualifiers);
  }
}

void markKeys(EditorState& state, int32_t low, int32_t high, int32_t item, uint8_t qualifiers) {
  markTrackKeys(state, low, high, markedTrack(state, item), qualifiers);
}

void enterSelectionMode(EditorState& state, int32_t mode) {
  if (mode == SelectionOne) {
    enterOneMode(state);
  } else {
    enterMultiMode(state);
  }
  state.scene.selectedCount = 1;
}

EditOutcome onOneButton(EditorState& state, HostControl* button) {
  return onModeButton(state, button, SelectionOne, state.panel.multiButton);
}

EditOutcome onMultiButton(EditorState& state, HostControl* button) {
  return onModeButton(state, button, SelectionMulti, state.panel.oneButton);
}

EditOutcome selectAllKeys(EditorState& state) {
  forEachTrackActedOn(state, [&](int32_t track) { markTrackKeys(state, 0, -1, track, 0); });
  return EditOutcome::Changed;
}

EditOutcome deselectAllKeys(EditorState& state) {
  forEachTrackActedOn(state, [&](int32_t track) { markTrackKeys(state, -1, -1, track, 0); });
  return EditOutcome::Changed;
}
