// A move is made in two parts. The preparation walks the motion: when no key passes another it
// gives the moving keys their new frames on the way (a change that can be taken back), and
// otherwise it makes the moving keys' new records. Only when every motion acted on is prepared
// are keys removed or relinked; a failure to allocate takes the new frames back, so it changes
// nothing.
#include "edit/move_keys.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#include "edit/acted_items.h"
#include "state/key_marks.h"
#include "state/report.h"

namespace {

constexpr int64_t kLowestFrame = std::numeric_limits<int32_t>::min();
constexpr int64_t kHighestFrame = std::numeric_limits<int32_t>::max();

bool isMoving(const Motion& motion, const MotionKey& key) {
  return key.frame != 0 && isKeyMarked(motion, key);
}

// The offsets allowed by the moving keys seen so far.
struct OffsetLimits {
  int64_t low = std::numeric_limits<int64_t>::min();
  int64_t high = std::numeric_limits<int64_t>::max();
  bool any = false;

  void add(int32_t frame) {
    any = true;
    if (frame > 0) {
      low = std::max<int64_t>(low, 1 - int64_t{frame});
      high = std::min<int64_t>(high, kHighestFrame - frame);
    } else {
      low = std::max<int64_t>(low, kLowestFrame - frame);
      high = std::min<int64_t>(high, -1 - int64_t{frame});
    }
  }
  bool allow(int64_t offset) const { return any && low <= offset && offset <= high; }
  // Every bound lies between -2^32 and 2^32, and the tightest of each kind inside 32 bits.
  MoveLimits limits() const {
    if (!any) return {0, 0};
    return {static_cast<int32_t>(low), static_cast<int32_t>(high)};
  }
};

// One motion's move, with whatever it needs made before anything changes for good.
class PreparedMove {
 public:
  PreparedMove() = default;
  PreparedMove(PreparedMove&&) noexcept = default;
  PreparedMove& operator=(PreparedMove&&) = delete;
  ~PreparedMove() {
    for (MotionKey* copy : copies_) std::free(copy);
  }

  // False when memory ran out; then nothing is kept and the motion is as it was.
  bool prepare(Motion* motion, int32_t offset);
  bool moves() const { return motion_ != nullptr; }
  // The frames written in place given back, before apply, when another motion's move failed.
  void takeBack();
  void apply(const EnvelopeHandler& envelopes);

 private:
  int64_t newFrame(const MotionKey& key) const {
    return isMoving(*motion_, key) ? int64_t{key.frame} + offset_ : key.frame;
  }
  const MotionKey* moveFramesInPlace();
  void takeBackBefore(const MotionKey* stop);
  bool prepareNewRecords();
  bool makeCopies(int64_t count);
  void removeReplacedKeys(const EnvelopeHandler& envelopes);
  void moveByNewRecords(const EnvelopeHandler& envelopes);

  Motion* motion_ = nullptr;  // null: nothing to move
  int32_t offset_ = 0;
  bool inPlace_ = false;      // the moving keys have their new frames already
  bool replaces_ = false;     // in place, a moved key stands on the frame of a key that stays
  int32_t lastFrame_ = 0;     // in place, the last key's frame
  std::vector<MotionKey*> copies_;  // the moving keys' new records, in list order; empty in place
};

// In the common case no key passes another and no key leaves the frames allowed: then one walk
// both checks that and gives the moving keys their new frames, which can be taken back as long as
// nothing was removed. Anything else takes the frames back and prepares the move in full.
bool PreparedMove::prepare(Motion* motion, int32_t offset) {
  if (motion == nullptr || offset == 0) return true;
  motion_ = motion;
  offset_ = offset;
  const MotionKey* stop = moveFramesInPlace();
  if (stop == nullptr) {
    if (!inPlace_) motion_ = nullptr;  // no moving key
    return true;
  }
  takeBackBefore(stop);
  return prepareNewRecords();
}

// Walks the keys, giving each moving key its new frame, until one would leave the frames allowed
// or pass a key before it: returns that key (not changed), or null when every key was taken.
const MotionKey* PreparedMove::moveFramesInPlace() {
  Motion& motion = *motion_;
  OffsetLimits limits;
  int64_t previous = std::numeric_limits<int64_t>::min();
  bool runMoves = false;  // the keys ending on `previous` include a moving key
  bool runStays = false;  // and a key that stays
  for (MotionKey* key = motion.firstKey; key != nullptr; key = key->next) {
    const bool shifts = isMoving(motion, *key);
    int64_t frame = key->frame;
    if (shifts) {
      limits.add(key->frame);
      if (!limits.allow(offset_)) return key;
      frame += offset_;
    }
    if (frame < previous) return key;
    if (frame != previous) runMoves = runStays = false;
    (shifts ? runMoves : runStays) = true;
    replaces_ = replaces_ || (runMoves && runStays);
    previous = frame;
    if (shifts) key->frame = static_cast<int32_t>(frame);
  }
  inPlace_ = limits.any;
  lastFrame_ = static_cast<int32_t>(previous);
  return nullptr;
}

// The keys before `stop` that were given a new frame get their own back: they are the moving
// keys there, as a new frame is never 0.
void PreparedMove::takeBackBefore(const MotionKey* stop) {
  for (MotionKey* key = motion_->firstKey; key != stop; key = key->next) {
    if (isMoving(*motion_, *key)) key->frame -= offset_;
  }
}

void PreparedMove::takeBack() {
  if (!inPlace_) return;
  takeBackBefore(nullptr);
  inPlace_ = false;
  motion_ = nullptr;
}

// Some key passes another or leaves the frames allowed, and the motion is as it was: when the
// offset is allowed the moving keys' new records are made.
bool PreparedMove::prepareNewRecords() {
  OffsetLimits limits;
  int64_t moving = 0;
  for (const MotionKey* key = motion_->firstKey; key != nullptr; key = key->next) {
    if (!isMoving(*motion_, *key)) continue;
    limits.add(key->frame);
    ++moving;
  }
  if (!limits.allow(offset_)) {
    motion_ = nullptr;
    return true;
  }
  if (makeCopies(moving)) return true;
  motion_ = nullptr;
  return false;
}

bool PreparedMove::makeCopies(int64_t count) {
  try {
    copies_.reserve(static_cast<std::size_t>(count));
  } catch (const std::bad_alloc&) {
    return false;
  }
  for (const MotionKey* key = motion_->firstKey; key != nullptr; key = key->next) {
    if (!isMoving(*motion_, *key)) continue;
    auto* copy = static_cast<MotionKey*>(std::malloc(sizeof(MotionKey)));
    if (copy == nullptr) break;
    std::memcpy(copy, key, sizeof(MotionKey));
    copy->prev = copy->next = nullptr;
    copy->frame = static_cast<int32_t>(newFrame(*key));
    copies_.push_back(copy);
  }
  if (static_cast<int64_t>(copies_.size()) == count) return true;
  for (MotionKey* copy : copies_) std::free(copy);
  copies_.clear();
  return false;
}

void PreparedMove::apply(const EnvelopeHandler& envelopes) {
  if (inPlace_) {
    if (replaces_) removeReplacedKeys(envelopes);
    motion_->lastKeyFrame = lastFrame_;
  } else {
    moveByNewRecords(envelopes);
  }
}

// The moving keys have their new frames: in each run of keys on one frame that holds a moved
// key, the keys that stay are removed.
void PreparedMove::removeReplacedKeys(const EnvelopeHandler& envelopes) {
  Motion& motion = *motion_;
  MotionKey* key = motion.firstKey;
  while (key != nullptr) {
    const int32_t frame = key->frame;
    bool movedInto = false;
    MotionKey* end = key;
    for (; end != nullptr && end->frame == frame; end = end->next) {
      movedInto = movedInto || isMoving(motion, *end);
    }
    while (key != end) {
      MotionKey* next = key->next;
      if (movedInto && !isMoving(motion, *key)) {
        envelopes.removeKey(key);
        --motion.keyCount;
      }
      key = next;
    }
  }
}

// Keys pass each other: the moving keys and the keys on their new frames leave the list, and the
// new records join it in frame order (the handler finds each one's place from the one before).
void PreparedMove::moveByNewRecords(const EnvelopeHandler& envelopes) {
  Motion& motion = *motion_;
  std::size_t next = 0;  // the first new record whose frame is not below the key's
  bool kept = false;
  int32_t lastKept = 0;
  for (MotionKey* key = motion.firstKey; key != nullptr;) {
    MotionKey* following = key->next;
    bool leaves = isMoving(motion, *key);
    if (!leaves) {
      while (next < copies_.size() && copies_[next]->frame < key->frame) ++next;
      leaves = next < copies_.size() && copies_[next]->frame == key->frame;
    }
    if (leaves) {
      envelopes.removeKey(key);
      --motion.keyCount;
    } else {
      kept = true;
      lastKept = key->frame;
    }
    key = following;
  }
  const int32_t lastMoved = copies_.back()->frame;
  for (MotionKey* copy : copies_) envelopes.insertKey(&motion, copy);
  copies_.clear();
  motion.lastKeyFrame = kept ? std::max(lastKept, lastMoved) : lastMoved;
}

// Prepares a move of every item that `forEach` visits, then makes them all.
template <typename ForEachItem>
EditOutcome moveItems(EditorState& state, int32_t offset, ForEachItem&& forEach) {
  std::vector<PreparedMove> moves;
  bool prepared = true;
  try {
    int32_t count = 0;
    forEach([&](int32_t) { ++count; });
    moves.reserve(static_cast<std::size_t>(count));
    forEach([&](int32_t item) {
      moves.emplace_back();
      prepared = prepared && moves.back().prepare(motionOf(state, item), offset);
    });
  } catch (const std::bad_alloc&) {
    prepared = false;
  }
  if (!prepared) {
    for (PreparedMove& move : moves) move.takeBack();
    reportError(state, kMsgNoMemory);
    return EditOutcome::Failed;
  }
  EditOutcome outcome = EditOutcome::Unchanged;
  for (PreparedMove& move : moves) {
    if (!move.moves()) continue;
    move.apply(*state.envelopes);
    outcome = EditOutcome::Changed;
  }
  return outcome;
}

}  // namespace

MoveLimits moveLimits(const EditorState& state) {
  OffsetLimits limits;
  forEachTrackActedOn(state, [&](int32_t track) {
    const Motion* motion = motionOf(state, track);
    if (motion == nullptr) return;
    for (const MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
      if (isMoving(*motion, *key)) limits.add(key->frame);
    }
  });
  return limits.limits();
}

int32_t limitedMoveOffset(const EditorState& state, int64_t offset) {
  const MoveLimits limits = moveLimits(state);
  return static_cast<int32_t>(std::clamp<int64_t>(offset, limits.low, limits.high));
}

EditOutcome moveMarkedKeys(EditorState& state, int32_t item, int32_t offset) {
  return moveItems(state, offset, [item](auto&& visit) { visit(item); });
}

EditOutcome moveActedKeys(EditorState& state, int32_t offset) {
  return moveItems(state, offset, [&state](auto&& visit) { forEachTrackActedOn(state, visit); });
}
