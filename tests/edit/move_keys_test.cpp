// Moving the marked keys by an offset: keys passing their neighbours, taking the place of a key
// that stays, the limits at frame 0 and at the ends of the 32-bit frames, MULTI mode, and a move
// that cannot allocate leaving every motion whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "edit/move_keys.h"
#include "editing_host.h"

namespace {

using edittest::EditingHost;
using edittest::KeySpec;
using Frames = std::vector<int32_t>;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Keys at these frames, the ones in `marked` marked.
std::vector<KeySpec> keys(const Frames& frames, const Frames& marked) {
  std::vector<KeySpec> out;
  for (int32_t frame : frames) {
    bool isMarked = false;
    // Marking goes by frame, not by position: keys({0, 10, 10, 12}, {10}) marks both keys at 10,
    // and a frame in `marked` that no key stands on has no effect.
    for (int32_t m : marked) isMarked = isMarked || m == frame;
    out.push_back({frame, isMarked});
  }
  return out;
}

// The list walked both ways, its count and its last frame agree with the frames it holds.
void expectWholeList(const EditingHost& host, int32_t item) {
  const Motion& motion = *host.state.scene.items[item].motion;
  int32_t count = 0;
  const MotionKey* last = nullptr;
  for (const MotionKey* key = motion.firstKey; key != nullptr; key = key->next, ++count) {
    // `last` is still null at the head, so this also demands that the first key has no
    // predecessor.
    EXPECT_EQ(key->prev, last);
    if (last != nullptr) {
      // Equal neighbours are allowed, since a motion may hold several keys of one frame; only a
      // step backwards breaks the order.
      EXPECT_LE(last->frame, key->frame);
    }
    last = key;
  }
  EXPECT_EQ(motion.keyCount, count);
  // A motion without keys has to report 0 as its last frame.
  EXPECT_EQ(motion.lastKeyFrame, last != nullptr ? last->frame : 0);
}

// One call on item 0 alone. The offset goes to moveMarkedKeys as it is, so a case may ask for more
// than the limits allow.
struct MoveCase {
  const char* what;
  Frames frames;
  Frames marked;
  int32_t offset;
  Frames framesAfter;
  Frames markedAfter;
  EditOutcome outcome;
};

TEST(MoveMarkedKeys, MovedKeysPassTheirNeighboursAndTakeThePlaceOfKeysThatStay) {
  // The offset is taken whole or not at all, never shortened: kMax - 7 moved by 8 stays put
  // instead of stopping at kMax, and -10 and -2 moved by 3 both stay because -2 would reach 1,
  // across frame 0. A marked key at frame 0 is left where it is while the others move. A moved key
  // that lands on an unmarked one replaces it: 20 + 10 leaves a single key at 30, with the mark.
  const std::vector<MoveCase> cases = {
      {"passes the next key", {0, 10, 20, 30}, {20}, 15, {0, 10, 30, 35}, {35},
       EditOutcome::Changed},
      {"replaces the key that stays", {0, 10, 20, 30}, {20}, 10, {0, 10, 30}, {30},
       EditOutcome::Changed},
      {"passes two keys back", {0, 10, 20, 30}, {30}, -25, {0, 5, 10, 20}, {5},
       EditOutcome::Changed},
      {"two keys, one passes", {0, 10, 20, 30}, {10, 20}, -9, {0, 1, 11, 30}, {1, 11},
       EditOutcome::Changed},
      {"frame 0 stays", {0, 10, 20, 30}, {0, 10}, 5, {0, 15, 20, 30}, {0, 15},
       EditOutcome::Changed},
      {"passes several and replaces the last", {0, 10, 11, 12, 13, 20}, {10}, 3,
       {0, 11, 12, 13, 20}, {13}, EditOutcome::Changed},
      {"passes several", {0, 10, 11, 12, 13, 20}, {10}, 5, {0, 11, 12, 13, 15, 20}, {15},
       EditOutcome::Changed},
      {"in place, the marks kept", {0, 10, 20, 30}, {10, 20, 30}, 4, {0, 14, 24, 34},
       {14, 24, 34}, EditOutcome::Changed},
      {"below frame 0", {-30, -20, -10, 0}, {-30}, 25, {-20, -10, -5, 0}, {-5},
       EditOutcome::Changed},
      {"down to frame 1", {0, 10}, {10}, -9, {0, 1}, {1}, EditOutcome::Changed},
      {"onto frame 0: nothing", {0, 10}, {10}, -10, {0, 10}, {10}, EditOutcome::Unchanged},
      {"up to the last frame", {0, kMax - 7}, {kMax - 7}, 7, {0, kMax}, {kMax},
       EditOutcome::Changed},
      {"past the last frame: nothing", {0, kMax - 7}, {kMax - 7}, 8, {0, kMax - 7}, {kMax - 7},
       EditOutcome::Unchanged},
      {"down to the first frame", {kMin + 8, 0}, {kMin + 8}, -8, {kMin, 0}, {kMin},
       EditOutcome::Changed},
      {"up to frame -1", {-5, 0}, {-5}, 4, {-1, 0}, {-1}, EditOutcome::Changed},
      {"no moving key", {0, 10, 20}, {0}, 5, {0, 10, 20}, {0}, EditOutcome::Unchanged},
      {"by 0", {0, 10, 20}, {10}, 0, {0, 10, 20}, {10}, EditOutcome::Unchanged},
      {"a later key passes after earlier ones moved", {0, 10, 20, 30, 31}, {10, 30}, 2,
       {0, 12, 20, 31, 32}, {12, 32}, EditOutcome::Changed},
      {"a later key reaches frame 0: nothing", {-10, -2, 5}, {-10, -2}, 3, {-10, -2, 5},
       {-10, -2}, EditOutcome::Unchanged},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    EditingHost host;
    host.addItems({keys(c.frames, c.marked)});
    EXPECT_EQ(moveMarkedKeys(host.state, 0, c.offset), c.outcome);
    EXPECT_EQ(host.frames(0), c.framesAfter);
    EXPECT_EQ(host.markedFrames(0), c.markedAfter);
    expectWholeList(host, 0);
    // A refused move is silent too: Unchanged must not bring up a message.
    EXPECT_EQ(host.messages(), std::vector<std::string>{});
  }
}

// Both keys at 10 are marked and go to 15, past the key at 12. They must not replace each other,
// as a moved key does with one that stays, and the one that came first must still come first.
TEST(MoveMarkedKeys, KeysOfOneFrameKeepTheirListOrder) {
  EditingHost host;
  host.addItems({keys({0, 10, 10, 12}, {10})});
  const Motion& motion = *host.state.scene.items[0].motion;
  // Frames cannot tell the two keys apart, so a tension marks the second; the first is expected to
  // keep 0.0.
  motion.firstKey->next->next->tension = 1.0;  // the second key at 10
  EXPECT_EQ(moveMarkedKeys(host.state, 0, 5), EditOutcome::Changed);
  EXPECT_EQ(host.frames(0), (Frames{0, 12, 15, 15}));
  // The keys are looked up again from firstKey, because a move that changes the order may put new
  // records in the list, and a pointer kept from before it could be stale.
  EXPECT_EQ(motion.firstKey->next->next->tension, 0.0);
  EXPECT_EQ(motion.firstKey->next->next->next->tension, 1.0);
  expectWholeList(host, 0);
}

TEST(MoveMarkedKeys, TheLimitsHoldEveryMovingKeyOfTheItemsActedOnOnItsSideOfFrameZero) {
  struct Case {
    const char* what;
    std::vector<std::vector<KeySpec>> items;
    MoveLimits limits;
  };
  // With keys at -4 and 10, the first may rise by 3 to -1 and the second may drop by 9 to 1, which
  // gives {-9, 3}. Keys at both ends of the 32-bit range block each other in both directions. In
  // the last case the key at 3 sets the low limit of -2 and the key at 10 the high one; the marked
  // key at 1 would make the low limit 0 if its unselected item counted.
  const std::vector<Case> cases = {
      {"one key", {keys({0, 10}, {10})}, {-9, kMax - 10}},
      {"frame 0 does not count", {keys({0, 10}, {0})}, {0, 0}},
      {"no mark", {keys({0, 10}, {})}, {0, 0}},
      {"both sides of frame 0", {keys({-4, 0, 10}, {-4, 10})}, {-9, 3}},
      {"the ends", {keys({kMin, kMax}, {kMin, kMax})}, {0, 0}},
      {"over the selected items", {keys({0, 10}, {10}), keys({0, 3}, {3}), keys({0, 1}, {1})},
       {-2, kMax - 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EditingHost host;
    host.addItems(c.items);
    // The cases with one item keep the host's own selection mode, in which item 0 is acted on.
    if (c.items.size() > 1) {
      host.state.scene.selectionMode = SelectionMulti;
      host.state.scene.itemSelected[0] = host.state.scene.itemSelected[1] = 1;  // not item 2
      host.state.scene.selectedCount = 2;
    }
    const MoveLimits limits = moveLimits(host.state);
    EXPECT_EQ(limits.low, c.limits.low);
    EXPECT_EQ(limits.high, c.limits.high);
    // The braces widen kMin before the multiplication, so the product does not overflow. The
    // result, -2^33, has 32 low bits of zero: an offset cut to 32 bits before being limited would
    // come out as 0 instead of the low limit.
    EXPECT_EQ(limitedMoveOffset(host.state, int64_t{kMin} * 4), c.limits.low);
    EXPECT_EQ(limitedMoveOffset(host.state, int64_t{kMax} * 4), c.limits.high);
  }
}

TEST(MoveMarkedKeys, InMultiModeEverySelectedItemMovesByTheOffset) {
  EditingHost host;
  host.addItems({keys({0, 10, 20}, {10}), keys({0, 5, 8}, {5}), keys({0, 10}, {10})});
  host.state.scene.selectionMode = SelectionMulti;
  host.state.scene.itemSelected[0] = host.state.scene.itemSelected[1] = 1;
  host.state.scene.selectedCount = 2;
  EXPECT_EQ(moveActedKeys(host.state, 3), EditOutcome::Changed);
  EXPECT_EQ(host.frames(0), (Frames{0, 13, 20}));
  // The key from 5 lands on the unmarked key at 8 and takes its place, so this item ends with one
  // key fewer.
  EXPECT_EQ(host.frames(1), (Frames{0, 8}));
  EXPECT_EQ(host.markedFrames(1), Frames{8});
  EXPECT_EQ(host.frames(2), (Frames{0, 10}));  // not selected
  expectWholeList(host, 1);
}

// The test program's operator new fails once, at the armed call.
int64_t g_newCalls = 0;
// Number of the call that is to fail, counted from 1 since g_newCalls was last set to 0; 0 means
// that none fails.
int64_t g_failAt = 0;

}  // namespace

// Every form of the replaceable operators, so that none of the runtime's (or a sanitizer's)
// frees a block made here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  // Calls are counted only while a failure is armed, as the left side of && is tested first.
  if (g_failAt != 0 && ++g_newCalls == g_failAt) {
    // Disarmed before the throw, so that the code handling the failure can allocate again, for its
    // message for instance.
    g_failAt = 0;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, which would look like a lack of memory, so an empty request asks
  // for one byte.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
// Passing through the plain form counts an array allocation once and lets it fail in the same way.
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    // The armed failure reaches callers of this form as a null pointer, since an exception must
    // not leave a noexcept function.
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}
// Each replaced operator new gets its block from malloc, so each delete form hands it to free; the
// sized ones have no use for the size.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

// Without memory for the move's records, every motion stays as it was: the move's own
// allocations are its list of items and each item's list of new records.
TEST(MoveMarkedKeys, WithoutMemoryEveryMotionStaysWhole) {
  struct Case {
    const char* what;
    Frames markedInFirst;
    // How many allocations the move makes: one for the list of items, plus one for each item whose
    // keys change order. By 15, a lone 10 goes to 25 past the 20, while 10 and 20 together go to
    // 25 and 35 and keep their order. A number set too high shows up as a move that succeeds.
    int64_t allocations;
  };
  const Case cases[] = {
      {"both items need new records: a key of each passes another", {10}, 3},
      {"the first item's keys keep their order and move in place while the move is prepared; "
       "the second item's key passes another and needs a new record",
       {10, 20},
       2},
  };
  for (const Case& c : cases) {
    // Each allocation fails in turn. In the second case, when the second one fails, the first
    // item's keys have already moved in place and must be put back.
    for (int64_t failAt = 1; failAt <= c.allocations; ++failAt) {
      SCOPED_TRACE(std::string(c.what) + ", allocation " + std::to_string(failAt));
      EditingHost host;
      host.addItems({keys({0, 10, 20}, c.markedInFirst), keys({0, 5, 8}, {5})});
      host.state.scene.selectionMode = SelectionMulti;
      host.state.scene.itemSelected[0] = host.state.scene.itemSelected[1] = 1;
      host.state.scene.selectedCount = 2;
      g_newCalls = 0;
      // Armed last, after the trace text and the host are built, so that their allocations are not
      // counted as the move's.
      g_failAt = failAt;
      const EditOutcome outcome = moveActedKeys(host.state, 15);
      // Disarmed before the checks, which allocate vectors and strings themselves, in case the
      // move never reached the armed call.
      g_failAt = 0;
      EXPECT_EQ(outcome, EditOutcome::Failed);
      EXPECT_EQ(host.frames(0), (Frames{0, 10, 20}));
      EXPECT_EQ(host.frames(1), (Frames{0, 5, 8}));
      EXPECT_EQ(host.markedFrames(0), c.markedInFirst);
      expectWholeList(host, 0);
      expectWholeList(host, 1);
      EXPECT_EQ(host.messages(),
                std::vector<std::string>{"message \"Couldn't allocate memory !!\""});
    }
  }
}

}  // namespace
