// Undo and redo of the key edits. A step holds, for each motion that one command changed and for
// those only, the motion as it was just before: a motion of the envelope handler, so that its
// keys stay in the heap that the handler frees. Undo and redo hand motions over between the
// tracks and the steps; they never copy keys.
#pragma once

#include <cstdint>
#include <vector>

#include "state/editor_state.h"

struct HeldMotion {
  int32_t track;
  Motion* motion;
};

struct HistoryStep {
  std::vector<HeldMotion> motions;
  int64_t keyCount = 0;  // over the motions held
};

struct EditHistory {
  std::vector<HistoryStep> undo;  // oldest first
  std::vector<HistoryStep> redo;  // the step undone last at the back
};

// The tracks an operation may change: the rows' own tracks acted on, or those with the envelopes
// that follow each of them (the operations that mark and retime).
enum class StepReach : uint8_t { OwnTracks, WithFollowers };

// The copies that one command makes right before its operation changes a motion, and the step
// they become. What is not kept is given back when the object goes.
class StepCopies {
 public:
  explicit StepCopies(EditorState& state) : state_(state) {}
  ~StepCopies();
  StepCopies(const StepCopies&) = delete;
  StepCopies& operator=(const StepCopies&) = delete;

  // One newMotion and then one copyMotion for each track that `reach` takes, in their order.
  // When the handler gives no motion, a copy fails or memory runs out, what was made is given
  // back, the whole history is emptied and the copies are made once more; when that fails too,
  // the user is told that memory ran out and false is returned: the operation must not run.
  bool copyActedTracks(StepReach reach);
  // Room for `count` copies and for the step they may become, made before any copy exists.
  void reserve(std::size_t count);
  // A copy made elsewhere (the motion panel's backup) as the track's copy; reserve() first.
  void adopt(int32_t track, Motion* copy) noexcept;
  // The track's motion as it was when copied, for an operation that must undo its own change:
  // copied back from the track's copy; when the handler cannot copy, the copy itself becomes the
  // track's motion (and is no longer one of these) and the motion it had is given back.
  void restore(int32_t track) noexcept;
  // After the operation: the copies of the motions that changed become the newest step, after the
  // redo list has been emptied and before the oldest steps over the limits are dropped; the
  // other copies are given back. No changed motion: no step, and the redo list stays.
  void keep() noexcept;

 private:
  bool tryCopies(StepReach reach);
  void giveBack() noexcept;

  EditorState& state_;
  std::vector<HeldMotion> copies_;
};

// Whether the motion differs from its copy in anything the history counts as a change: the key
// count, channelCount, endBehavior, or a key's frame, linear, tension, continuity, bias or channel
// values, along the list. Marks and lastKeyFrame do not count.
bool motionsDiffer(const Motion& before, const Motion& after);

// Undo takes the newest step of the undo list, redo the step undone last: each of its tracks gets
// the motion the step holds, the step keeps the motions they had and moves to the other list.
// False when there is no step to take.
bool undoStep(EditorState& state);
bool redoStep(EditorState& state);

// Every motion the history holds given back, the history gone.
void releaseHistory(EditorState& state) noexcept;
