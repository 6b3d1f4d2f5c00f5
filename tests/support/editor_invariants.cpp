#include "editor_invariants.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "state/canvas_geometry.h"
#include "state/key_index.h"

namespace invariants {
namespace {

class Findings {
 public:
  void add(const std::string& what) { text_ += what + "\n"; }
  // Moves the text out, so it is called once, as the last use of the list.
  std::string take() { return std::move(text_); }

 private:
  std::string text_;
};

std::string itemName(int32_t index) { return "item " + std::to_string(index); }

// A list of keys linked by prev/next: frames never decrease and the links agree, and when
// `markPlace` is not negative every mark there is 0.0 or 1.0. The walk is bounded by
// `expected` + 1 steps, so a list that loops is reported instead of followed. Returns the
// number of keys walked and the last one.
struct Walk {
  int64_t count = 0;
  // Stays null for an empty list; after a walk that was cut short it is the last key reached, not
  // the end of the list.
  const MotionKey* last = nullptr;
};

Walk walkKeys(const MotionKey* first, int64_t expected, int32_t markPlace, const std::string& who,
              Findings& findings) {
  Walk walk;
  const MotionKey* previous = nullptr;
  for (const MotionKey* key = first; key; key = key->next) {
    // With a count of 3 a fourth key is still walked and a fifth ends the walk. One key too many
    // therefore shows up only as a count mismatch in `checkMotion`. A negative count is treated as
    // 0.
    if (walk.count > std::max<int64_t>(expected, 0)) {
      findings.add(who + ": more keys along the list than its count of " +
                   std::to_string(expected) + " (a loop?)");
      return walk;
    }
    if (key->prev != previous) findings.add(who + ": key " + std::to_string(walk.count) + " has a wrong prev link");
    // Equal frames pass; only a step backwards is reported.
    if (previous && previous->frame > key->frame) {
      findings.add(who + ": frame " + std::to_string(key->frame) + " follows frame " +
                   std::to_string(previous->frame));
    }
    if (markPlace >= 0 && key->values[markPlace] != 0.0 && key->values[markPlace] != 1.0) {
      findings.add(who + ": the mark of the key at frame " + std::to_string(key->frame) +
                   " is neither 0.0 nor 1.0");
    }
    previous = key;
    walk.last = key;
    ++walk.count;
  }
  return walk;
}

void checkMotion(const Motion& motion, const std::string& who, Findings& findings) {
  // `channelCount` serves below as the index of the mark in `values`, just after the channels, so
  // a bad one must end the check before any key is read with it.
  if (motion.channelCount < 0 || motion.channelCount > KL_MAX_CHANNELS) {
    findings.add(who + ": channelCount " + std::to_string(motion.channelCount) +
                 " does not fit the key record");
    return;
  }
  const Walk walk = walkKeys(motion.firstKey, motion.keyCount, motion.channelCount, who, findings);
  if (walk.count != motion.keyCount) {
    findings.add(who + ": keyCount " + std::to_string(motion.keyCount) + " but " +
                 std::to_string(walk.count) + " keys in the list");
  }
  // A motion without keys must hold 0 here. If `keyCount` is too low, the walk may stop early and
  // this comparison then reports a second finding that follows from the first.
  const int32_t lastFrame = walk.last ? walk.last->frame : 0;
  if (motion.lastKeyFrame != lastFrame) {
    findings.add(who + ": lastKeyFrame " + std::to_string(motion.lastKeyFrame) +
                 " but the last key is at frame " + std::to_string(lastFrame));
  }
}

// Copies of the keys of one motion, counted from the first; the list does not say how many
// channels they have, so their marks are not looked at.
void checkClipboard(const EditorState& state, Findings& findings) {
  if (!state.scene.clipboard) return;
  if (state.scene.clipboard->frame != 0)
    findings.add("clipboard: the first copy is not at frame 0");
  walkKeys(state.scene.clipboard, INT32_MAX, -1, "clipboard", findings);
}

// Every index kept for a track holds the keys of its motion's list from the first one, in list
// order, and would go on with the key after them: an index that outlived a change of the keys
// points to records moved, relinked or freed. (While the motion panel is open its keys change
// under the index, which is built afresh for every question then.)
void checkKeyIndex(const EditorState& state, Findings& findings) {
  if (state.scene.keysInFlux) return;
  for (int32_t i = 0; i < state.scene.trackCount; ++i) {
    const std::optional<KeptKeys> kept = keptKeys(state, i);
    if (!kept || !state.scene.items[i].motion) continue;
    const MotionKey* key = state.scene.items[i].motion->firstKey;
    std::size_t n = 0;
    for (; n < kept->keys.size() && key; ++n, key = key->next) {
      if (kept->keys[n] != key) break;
    }
    if (n != kept->keys.size() || key != kept->next) {
      findings.add(itemName(i) + ": the key index is stale from key " + std::to_string(n) + " on (" +
                   std::to_string(kept->keys.size()) + " keys kept)");
    }
  }
}

void checkRows(const EditorState& state, Findings& findings) {
  std::vector<bool> seen(static_cast<size_t>(state.scene.trackCount), false);
  for (int32_t r = 0; r < state.scene.trackCount; ++r) {
    const int32_t i = state.scene.rowOrder[r];
    if (i < 0 || i >= state.scene.trackCount || seen[static_cast<size_t>(i)]) {
      findings.add("rowOrder[" + std::to_string(r) + "] = " + std::to_string(i) +
                   " is no item or stands twice");
      continue;
    }
    seen[static_cast<size_t>(i)] = true;
    if (state.scene.items[i].row != r)
      findings.add(itemName(i) + ": row is not its place in rowOrder");
  }
}

// The items' motions come first, the envelopes after them; an item's envelope names an item as
// its owner, every other track none.
void checkTracks(const EditorState& state, Findings& findings) {
  const SceneDocument& scene = state.scene;
  for (int32_t i = 0; i < scene.trackCount; ++i) {
    const SceneItem& track = scene.items[i];
    const bool item = i < scene.itemCount;
    if ((track.trackKind == TrackKind::ItemMotion) != item) {
      const std::string kind = std::to_string(static_cast<int>(track.trackKind));
      findings.add(itemName(i) + ": track kind " + kind +
                   (item ? " among the items" : " among the envelopes"));
    }
    if (track.trackKind == TrackKind::ItemEnvelope &&
        (track.owner < 0 || track.owner >= scene.itemCount)) {
      findings.add(itemName(i) + ": an item's envelope whose owner " +
                   std::to_string(track.owner) + " is no item");
    }
    if (track.trackKind == TrackKind::SceneEnvelope && track.owner != -1)
      findings.add(itemName(i) + ": a scene envelope with owner " + std::to_string(track.owner));
  }
}

void checkSelection(const EditorState& state, Findings& findings) {
  int64_t flagged = 0;
  for (int32_t i = 0; i < state.scene.trackCount; ++i)
    flagged += state.scene.itemSelected[i] != 0 ? 1 : 0;
  if (state.scene.selectionMode == SelectionOne) {
    if (flagged != 0) findings.add("ONE mode with " + std::to_string(flagged) + " items flagged");
  } else if (state.scene.selectionMode == SelectionMulti) {
    if (state.scene.selectedCount != flagged || flagged < 1) {
      findings.add("MULTI mode: selectedCount " + std::to_string(state.scene.selectedCount) +
                   " but " + std::to_string(flagged) + " items flagged");
    }
  } else {
    findings.add("selectionMode " + std::to_string(state.scene.selectionMode) + " is no mode");
  }
  if (state.scene.currentItem < 0 || state.scene.currentItem >= state.scene.trackCount)
    findings.add("currentItem " + std::to_string(state.scene.currentItem) + " is no item index");
  if (state.scene.anchorItem < 0 || state.scene.anchorItem >= state.scene.trackCount)
    findings.add("anchorItem " + std::to_string(state.scene.anchorItem) + " is no item index");
}

// A band (0x01, with 0x02 and one qualifier at most) or a key drag (0x10, with 0x02 and no
// band bit), or nothing; a drag's offset inside its limits, which always allow staying put.
void checkGesture(const EditorState& state, Findings& findings) {
  const uint8_t flags = state.panel.mouseFlags;
  const std::string shown = "mouseFlags " + std::to_string(flags);
  if ((flags & ~(BandStarted | BandDragged | markAdd | markRemove | KeyDragStarted)) != 0)
    findings.add(shown + " holds unknown bits");
  if (flags & KeyDragStarted) {
    if (flags & (BandStarted | markAdd | markRemove)) findings.add(shown + ": band bits in a key drag");
    if (state.panel.dragMin > 0 || state.panel.dragMax < 0 ||
        state.panel.dragOffset < state.panel.dragMin ||
        state.panel.dragOffset > state.panel.dragMax) {
      findings.add("key drag offset " + std::to_string(state.panel.dragOffset) +
                   " outside its limits " + std::to_string(state.panel.dragMin) + " to " +
                   std::to_string(state.panel.dragMax) + " (which must hold 0)");
    }
  } else if ((flags & BandStarted) == 0 && flags != 0) {
    findings.add(shown + " outside a band or a key drag");
  } else if ((flags & markAdd) && (flags & markRemove)) {
    findings.add(shown + ": a band both adds and removes marks");
  }
}

void checkViewAndGesture(const EditorState& state, Findings& findings) {
  checkGesture(state, findings);
  const int32_t rowMaximum = std::max(0, state.scene.trackCount - kVisibleRows);
  if (state.panel.firstRow < 0 || state.panel.firstRow > rowMaximum) {
    findings.add("firstRow " + std::to_string(state.panel.firstRow) + " outside 0 to " +
                 std::to_string(rowMaximum));
  }
  if (state.panel.viewSpan < 30)
    findings.add("viewSpan " + std::to_string(state.panel.viewSpan) + " below 30");
  if (state.panel.viewSpan != 0) {
    // Stored first, so that an x87 build compares two doubles, not an 80-bit quotient.
    const volatile double scale = 400.0 / state.panel.viewSpan;
    if (state.panel.pixelsPerFrame != scale) findings.add("pixelsPerFrame is not 400 / viewSpan");
  }
  if (state.panel.tickStep < 1)
    findings.add("tickStep " + std::to_string(state.panel.tickStep) + " below 1");
}

}  // namespace

std::string brokenInvariants(const EditorState& state, const void* localTable) {
  Findings findings;
  if (state.scene.itemCount < 1 || !state.scene.items || !state.scene.rowOrder ||
      !state.scene.itemSelected) {
    findings.add("no items read");
    return findings.take();
  }
  if (state.scene.trackCount < state.scene.itemCount) findings.add("fewer tracks than items");
  for (int32_t i = 0; i < state.scene.trackCount; ++i) {
    if (!state.scene.items[i].motion) {
      findings.add(itemName(i) + " has no motion");
      continue;
    }
    checkMotion(*state.scene.items[i].motion, itemName(i), findings);
  }
  checkTracks(state, findings);
  checkClipboard(state, findings);
  checkKeyIndex(state, findings);
  checkRows(state, findings);
  checkSelection(state, findings);
  checkViewAndGesture(state, findings);
  if (localTable && state.panels && state.panels->userData != localTable)
    findings.add("the panel services' user-data slot does not hold the Layout function table");
  return findings.take();
}

}  // namespace invariants
