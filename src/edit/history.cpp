/*
 * Keeps undo and redo as two stacks of whole motions and passes ownership between the stacks, the
 * tracks and a StepCopies. A command calls copyActedTracks, edits, then calls keep(), which
 * compares each copy with the track's present motion and makes a step of those that differ. Undo
 * and redo are the same pointer swap with the lists exchanged. Room in the vectors is reserved
 * before the edit, so keep() need not allocate once motions have changed.
 */
#include "edit/history.h"

#include <algorithm>
#include <bit>
#include <new>
#include <utility>

#include "edit/acted_items.h"
#include "state/report.h"

namespace {

// A copy holds the very bits of its source, so values are compared as bits: a NaN stays equal to
// itself, and nothing that no operation touched can count as changed.
bool sameValue(double a, double b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }

// `channels` must not exceed the places in `values`; motionsDiffer clamps it before calling.
bool keysDiffer(const MotionKey& a, const MotionKey& b, int32_t channels) {
  if (a.frame != b.frame || a.linear != b.linear || !sameValue(a.tension, b.tension) ||
      !sameValue(a.continuity, b.continuity) || !sameValue(a.bias, b.bias)) {
    return true;
  }
  for (int32_t c = 0; c < channels; ++c) {
    if (!sameValue(a.values[c], b.values[c])) return true;
  }
  return false;
}

void giveBackSteps(const EditorState& state, std::vector<HistoryStep>& steps) noexcept {
  for (HistoryStep& step : steps) {
    // HeldMotion is a bare pointer, so clearing the list alone would leak the motions.
    for (const HeldMotion& held : step.motions) state.envelopes->freeMotion(held.motion);
  }
  steps.clear();
}

// While the undo list is over either limit, its oldest step goes; the newest always stays.
void dropOldestSteps(EditorState& state) noexcept {
  std::vector<HistoryStep>& undo = state.scene.history->undo;
  int64_t keys = 0;
  for (const HistoryStep& step : undo) keys += step.keyCount;
  std::size_t dropped = 0;
  // Stopping at one step means that a limit of 0 still keeps the newest. A negative step limit is
  // raised to 0 first, as the cast would turn it into a huge one. With a key limit of 100 and
  // steps of 60, 50 and 30 keys, the first goes and 80 remain.
  while (undo.size() - dropped > 1 &&
         (undo.size() - dropped >
              static_cast<std::size_t>(std::max(state.scene.historyStepLimit, 0)) ||
          keys > state.scene.historyKeyLimit)) {
    keys -= undo[dropped].keyCount;
    for (const HeldMotion& held : undo[dropped].motions) state.envelopes->freeMotion(held.motion);
    ++dropped;
  }
  undo.erase(undo.begin(), undo.begin() + static_cast<std::ptrdiff_t>(dropped));
}

// The step at the back of `from`, its motions swapped with the tracks', to the back of `to`.
bool moveStep(EditorState& state, std::vector<HistoryStep>& from, std::vector<HistoryStep>& to) {
  if (from.empty()) return false;
  to.reserve(to.size() + 1);  // the one allocation, before anything is handed over
  HistoryStep step = std::move(from.back());
  from.pop_back();
  // The step now holds the motions the tracks had, whose key counts may differ, so the total is
  // rebuilt for the key limit.
  step.keyCount = 0;
  for (HeldMotion& held : step.motions) {
    std::swap(state.scene.items[held.track].motion, held.motion);
    step.keyCount += held.motion->keyCount;
  }
  to.push_back(std::move(step));
  return true;
}

template <typename Visit>
void forEachTrackIn(const EditorState& state, StepReach reach, Visit&& visit) {
  if (reach == StepReach::WithFollowers) {
    forEachTrackActedOn(state, visit);
  } else {
    forEachActedItem(state, visit);
  }
}

}  // namespace

StepCopies::~StepCopies() { giveBack(); }

bool StepCopies::copyActedTracks(StepReach reach) {
  if (tryCopies(reach)) return true;
  // The partial copies must go first, or the second attempt would append to them and hold some
  // tracks twice.
  giveBack();
  releaseHistory(state_);  // what the history held may be what the copies need
  if (tryCopies(reach)) return true;
  giveBack();
  reportError(state_, kMsgNoMemory);
  return false;
}

bool StepCopies::tryCopies(StepReach reach) {
  try {
    std::size_t count = 0;
    // A counting pass comes first, so that the push_back in the second pass cannot reallocate or
    // throw while a new motion has no owner.
    forEachTrackIn(state_, reach, [&](int32_t) { ++count; });
    reserve(count);
    EnvelopeHandler& envelopes = *state_.envelopes;
    bool made = true;
    forEachTrackIn(state_, reach, [&](int32_t track) {
      const Motion* source = motionOf(state_, track);
      // The walk is not broken off after a failure; the remaining visits just do nothing.
      if (!made || source == nullptr) return;
      int32_t info = 0;
      Motion* copy = envelopes.newMotion(&info);
      if (copy == nullptr) {
        made = false;
        return;
      }
      copies_.push_back({track, copy});  // within the room reserved
      // The copy is already listed, so giveBack() frees it even when copying its keys fails.
      if (envelopes.copyMotion(source, copy) != 0) made = false;
    });
    return made;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void StepCopies::reserve(std::size_t count) {
  // Also recreates the history after copyActedTracks has released it; keep() relies on it being
  // there.
  if (state_.scene.history == nullptr) state_.scene.history = new EditHistory;
  copies_.reserve(count);
  std::vector<HistoryStep>& undo = state_.scene.history->undo;
  undo.reserve(undo.size() + 1);
}

void StepCopies::adopt(int32_t track, Motion* copy) noexcept { copies_.push_back({track, copy}); }

void StepCopies::restore(int32_t track) noexcept {
  const auto held = std::find_if(copies_.begin(), copies_.end(),
                                 [track](const HeldMotion& h) { return h.track == track; });
  if (held == copies_.end()) return;
  EnvelopeHandler& envelopes = *state_.envelopes;
  Motion*& motion = state_.scene.items[track].motion;
  if (envelopes.copyMotion(held->motion, motion) == 0) return;
  envelopes.freeMotion(motion);
  motion = held->motion;
  // The track owns this motion now, so it leaves the list before giveBack() could free it.
  copies_.erase(held);
}

void StepCopies::keep() noexcept {
  std::size_t kept = 0;
  int64_t keys = 0;
  for (const HeldMotion& held : copies_) {
    const Motion* now = motionOf(state_, held.track);
    if (now != nullptr && motionsDiffer(*held.motion, *now)) {
      keys += held.motion->keyCount;
      // Compacts in place: `kept` never passes the entry being read, so no unread copy is
      // overwritten.
      copies_[kept++] = held;
    } else {
      state_.envelopes->freeMotion(held.motion);
    }
  }
  copies_.erase(copies_.begin() + static_cast<std::ptrdiff_t>(kept), copies_.end());
  if (kept == 0) return;
  EditHistory& history = *state_.scene.history;
  giveBackSteps(state_, history.redo);
  history.undo.push_back(HistoryStep{std::move(copies_), keys});  // within the room reserved
  // Leaves nothing for the destructor to free, as the step now owns these motions.
  copies_.clear();
  dropOldestSteps(state_);
}

void StepCopies::giveBack() noexcept {
  for (const HeldMotion& held : copies_) state_.envelopes->freeMotion(held.motion);
  copies_.clear();
}

bool motionsDiffer(const Motion& before, const Motion& after) {
  if (before.keyCount != after.keyCount || before.channelCount != after.channelCount ||
      before.endBehavior != after.endBehavior) {
    return true;
  }
  // Bounds the loop over `values` in keysDiffer, whatever the motion's channel count says; a
  // negative count compares no channels.
  const int32_t channels = std::clamp(before.channelCount, 0, int32_t{KL_KEY_VALUE_PLACES});
  const MotionKey* a = before.firstKey;
  const MotionKey* b = after.firstKey;
  for (; a != nullptr && b != nullptr; a = a->next, b = b->next) {
    if (keysDiffer(*a, *b, channels)) return true;
  }
  return a != b;  // one list goes on where the other ended
}

bool undoStep(EditorState& state) {
  if (state.scene.history == nullptr) return false;
  return moveStep(state, state.scene.history->undo, state.scene.history->redo);
}

bool redoStep(EditorState& state) {
  if (state.scene.history == nullptr) return false;
  return moveStep(state, state.scene.history->redo, state.scene.history->undo);
}

void releaseHistory(EditorState& state) noexcept {
  if (state.scene.history == nullptr) return;
  giveBackSteps(state, state.scene.history->undo);
  giveBackSteps(state, state.scene.history->redo);
  delete state.scene.history;
  // Null lets the next reserve() start a new history, and makes undoStep and redoStep return false
  // until then.
  state.scene.history = nullptr;
}
