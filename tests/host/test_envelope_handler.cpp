// The envelope handler's motions and keys, used through its table as the module uses it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "envelope/envelope_table.h"
#include "envelope/key_records.h"
#include "envelope/motion_store.h"
#include "faults/fault_plan.h"

namespace {

EnvelopeHandler& handler() { return *host::envelopeHandlerTable(); }

// A key as the module makes one: calloc'ed, and with links that the handler must overwrite.
MotionKey* makeKey(int32_t frame, double value = 0.0) {
  auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
  key->frame = frame;
  key->values[0] = value;
  key->prev = key->next = key;
  return key;
}

// The keys from firstKey along next, checking that every prev link mirrors them.
std::vector<MotionKey*> keysOf(const Motion* motion) {
  std::vector<MotionKey*> keys;
  const MotionKey* previous = nullptr;
  for (MotionKey* key = motion->firstKey; key != nullptr; key = key->next) {
    EXPECT_EQ(key->prev, previous);
    keys.push_back(key);
    previous = key;
  }
  return keys;
}

std::vector<int32_t> framesOf(const Motion* motion) {
  std::vector<int32_t> frames;
  for (const MotionKey* key : keysOf(motion)) frames.push_back(key->frame);
  return frames;
}

class EnvelopeHandlerTest : public testing::Test {
 protected:
  void TearDown() override {
    for (Motion* motion : motions_) handler().freeMotion(motion);
    host::faultPlan() = host::FaultPlan{};
  }
  Motion* motion() {
    Motion* made = handler().newMotion(nullptr);
    EXPECT_NE(made, nullptr);
    motions_.push_back(made);
    return made;
  }
  std::vector<Motion*> motions_;
};

TEST_F(EnvelopeHandlerTest, NewMotionIsEmptyWithNineChannels) {
  int32_t info = 0;
  Motion* made = handler().newMotion(&info);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->firstKey, nullptr);
  EXPECT_EQ(made->keyCount, 0);
  EXPECT_EQ(made->lastKeyFrame, 0);
  EXPECT_EQ(made->channelCount, 9);
  EXPECT_EQ(made->endBehavior, 1);
  handler().freeMotion(made);
  handler().freeMotion(nullptr);
}

TEST_F(EnvelopeHandlerTest, InsertKeepsFrameOrderAndPutsEqualFramesAfter) {
  Motion* m = motion();
  MotionKey* tenA = makeKey(10);
  MotionKey* tenB = makeKey(10);
  MotionKey* tenC = makeKey(10);
  MotionKey* zeroA = makeKey(0);
  MotionKey* zeroB = makeKey(0);
  MotionKey* five = makeKey(5);
  MotionKey* twenty = makeKey(20);
  MotionKey* minus = makeKey(-3);
  for (MotionKey* key : {tenA, five, tenB, zeroA, twenty, tenC, zeroB, minus}) {
    handler().insertKey(m, key);
  }
  EXPECT_EQ(keysOf(m),
            (std::vector<MotionKey*>{minus, zeroA, zeroB, five, tenA, tenB, tenC, twenty}));
  EXPECT_EQ(m->keyCount, 8);
  EXPECT_EQ(m->lastKeyFrame, 0) << "the module keeps lastKeyFrame itself";
}

TEST_F(EnvelopeHandlerTest, ManyKeysInFrameOrderAppend) {
  // A scene is read in frame order; a handler that searched on every append would not finish.
  Motion* m = motion();
  constexpr int32_t kKeys = 200000;
  for (int32_t frame = 0; frame < kKeys; ++frame) handler().insertKey(m, makeKey(frame / 2));
  EXPECT_EQ(m->keyCount, kKeys);
  const auto frames = framesOf(m);
  ASSERT_EQ(frames.size(), static_cast<size_t>(kKeys));
  EXPECT_EQ(frames.back(), (kKeys - 1) / 2);
}

TEST_F(EnvelopeHandlerTest, RemoveUnlinksFirstMiddleLastAndOnlyKeys) {
  Motion* m = motion();
  Motion* other = motion();
  std::vector<MotionKey*> keys;
  for (int32_t frame : {0, 10, 20, 30, 40}) {
    keys.push_back(makeKey(frame));
    handler().insertKey(m, keys.back());
  }
  MotionKey* alone = makeKey(7);
  handler().insertKey(other, alone);

  handler().removeKey(keys[2]);
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{0, 10, 30, 40}));
  handler().removeKey(keys[0]);
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{10, 30, 40}));
  handler().removeKey(keys[4]);
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{10, 30}));
  EXPECT_EQ(m->keyCount, 5) << "the module lowers keyCount itself";

  // The new ends are known: inserting at either end and removing them again still works.
  handler().insertKey(m, makeKey(50));
  handler().insertKey(m, makeKey(5));
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{5, 10, 30, 50}));
  handler().removeKey(m->firstKey);
  handler().removeKey(keysOf(m).back());
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{10, 30}));

  handler().removeKey(alone);
  EXPECT_EQ(other->firstKey, nullptr);
  handler().insertKey(other, makeKey(3));
  EXPECT_EQ(framesOf(other), (std::vector<int32_t>{3}));
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{10, 30}));
}

// The last keys of many motions change between lookups, and a removed last key's memory
// comes straight back as another motion's new last key: every end must still be found.
TEST_F(EnvelopeHandlerTest, LastKeysStayKnownAcrossMotionsAndReusedMemory) {
  std::vector<Motion*> ms;
  for (int i = 0; i < 4; ++i) ms.push_back(motion());
  for (int32_t frame = 0; frame < 3; ++frame) {
    for (Motion* m : ms) handler().insertKey(m, makeKey(frame));
  }
  for (size_t i = 0; i + 1 < ms.size(); ++i) {
    handler().removeKey(keysOf(ms[i]).back());
    handler().insertKey(ms[i + 1], makeKey(10));
  }
  for (Motion* m : ms) handler().removeKey(keysOf(m).back());
  EXPECT_EQ(framesOf(ms[0]), (std::vector<int32_t>{0}));
  EXPECT_EQ(framesOf(ms[1]), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(framesOf(ms[2]), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(framesOf(ms[3]), (std::vector<int32_t>{0, 1, 2}));
  handler().freeMotion(ms[1]);
  motions_.erase(motions_.begin() + 1);
  for (Motion* m : motions_) handler().removeKey(keysOf(m).back());
  EXPECT_EQ(framesOf(ms[0]), (std::vector<int32_t>{}));
  EXPECT_EQ(framesOf(ms[2]), (std::vector<int32_t>{0}));
  EXPECT_EQ(framesOf(ms[3]), (std::vector<int32_t>{0, 1}));
}

TEST_F(EnvelopeHandlerTest, RemovingEveryKeyTheWayTheModuleDeletes) {
  Motion* m = motion();
  for (int32_t frame = 0; frame < 50; ++frame) handler().insertKey(m, makeKey(frame));
  for (MotionKey* key = m->firstKey; key != nullptr;) {
    MotionKey* next = key->next;
    if (key->frame % 3 != 0) {
      handler().removeKey(key);
      --m->keyCount;
    }
    key = next;
  }
  const auto frames = framesOf(m);
  EXPECT_EQ(frames.size(), 17u);
  EXPECT_EQ(m->keyCount, 17);
  for (int32_t frame : frames) EXPECT_EQ(frame % 3, 0);
  handler().insertKey(m, makeKey(100));
  EXPECT_EQ(framesOf(m).back(), 100);
}

TEST_F(EnvelopeHandlerTest, FirstKeysStayKnownWhileMotionsLoseThemInTurn) {
  std::vector<Motion*> ms;
  for (int i = 0; i < 3; ++i) ms.push_back(motion());
  for (int32_t frame = 0; frame < 4; ++frame) {
    for (Motion* m : ms) handler().insertKey(m, makeKey(frame));
  }
  // From the front of one motion, then another, then back to the first; then a key put before
  // the others, and the freed first keys' memory given to new keys.
  handler().removeKey(ms[0]->firstKey);
  handler().removeKey(ms[0]->firstKey);
  handler().removeKey(ms[1]->firstKey);
  handler().removeKey(ms[0]->firstKey);
  handler().insertKey(ms[2], makeKey(-5));
  handler().insertKey(ms[1], makeKey(-1));
  handler().removeKey(ms[2]->firstKey);
  handler().removeKey(ms[1]->firstKey);
  handler().removeKey(ms[1]->firstKey);
  EXPECT_EQ(framesOf(ms[0]), (std::vector<int32_t>{3}));
  EXPECT_EQ(framesOf(ms[1]), (std::vector<int32_t>{2, 3}));
  EXPECT_EQ(framesOf(ms[2]), (std::vector<int32_t>{0, 1, 2, 3}));
  handler().removeKey(ms[0]->firstKey);
  EXPECT_EQ(ms[0]->firstKey, nullptr);
}

TEST_F(EnvelopeHandlerTest, KeysInFrameOrderGoRightAfterTheKeyInsertedBefore) {
  Motion* m = motion();
  for (int32_t frame : {0, 100, 200}) handler().insertKey(m, makeKey(frame));
  // A paste into the middle: each key after the one before it, equal frames after it too.
  for (int32_t frame : {100, 101, 101, 150, 199}) handler().insertKey(m, makeKey(frame, 1.0));
  // Then keys elsewhere, which must not follow the last insertion.
  handler().insertKey(m, makeKey(50));
  handler().insertKey(m, makeKey(-3));
  handler().insertKey(m, makeKey(250));
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{-3, 0, 50, 100, 100, 101, 101, 150, 199, 200, 250}));
  std::vector<double> pasted;
  for (const MotionKey* key : keysOf(m)) pasted.push_back(key->values[0]);
  EXPECT_EQ(pasted, (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0}));
  // The key inserted last removed: the next insertion does not start from it.
  MotionKey* last = keysOf(m).back();
  handler().removeKey(last);
  handler().insertKey(m, makeKey(120));
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{-3, 0, 50, 100, 100, 101, 101, 120, 150, 199, 200}));
}

// Inserts a key at `frame` (its first value telling it apart from equal frames) and says how
// many keys the handler stepped past to find its place.
long long stepsToInsert(Motion* motion, int32_t frame, double value = 0.0) {
  const long long before = host::keysWalked();
  handler().insertKey(motion, makeKey(frame, value));
  return host::keysWalked() - before;
}

// A key that does not go last is placed by walking on from the key linked in last, when it does
// not go before that one; otherwise back from the last key. Keys moved later, taken out and put
// back in frame order, so cost a walk over the span they cross, not over the list.
TEST_F(EnvelopeHandlerTest, APlaceIsFoundOnwardsFromTheKeyLinkedLast) {
  Motion* m = motion();
  for (int32_t frame = 0; frame <= 100; frame += 10) ASSERT_EQ(stepsToInsert(m, frame), 0);
  struct Row {
    int32_t frame;
    long long steps;
  };
  const Row rows[] = {
      {35, 6},   // below the key linked last (100): back from the last key, past 90 … 40
      {45, 1},   // onwards from 35, past 40
      {45, 0},   // right after the 45 linked last
      {95, 5},   // onwards from the second 45, past 50 … 90, though the last key is nearer
      {20, 11},  // below 95: back from the last key, past 95 … 30
      {-5, 15},  // back past every key but the last: it goes first
      {0, 1},    // onwards from -5, past the 0 already there
  };
  double value = 0;
  for (const Row& row : rows) {
    EXPECT_EQ(stepsToInsert(m, row.frame, ++value), row.steps) << "frame " << row.frame;
  }
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{-5, 0, 0, 10, 20, 20, 30, 35, 40, 45, 45, 50, 60,
                                               70, 80, 90, 95, 100}));
  std::vector<double> values;
  for (const MotionKey* key : keysOf(m)) values.push_back(key->values[0]);
  EXPECT_EQ(values, (std::vector<double>{6, 0, 7, 0, 0, 5, 0, 1, 0, 2, 3, 0, 0, 0, 0, 0, 4, 0}));

  // The key linked last removed: it is forgotten, and the next place is found from the end.
  handler().removeKey(keysOf(m)[2]);
  EXPECT_EQ(stepsToInsert(m, 5), 14);
  EXPECT_EQ(framesOf(m), (std::vector<int32_t>{-5, 0, 5, 10, 20, 20, 30, 35, 40, 45, 45, 50, 60,
                                               70, 80, 90, 95, 100}));
}

// A motion filled by a copy or given back forgets the key linked into it last (the sanitizers
// would catch a walk that started from its freed record).
TEST_F(EnvelopeHandlerTest, AMotionCopiedIntoOrGivenBackForgetsTheKeyLinkedLast) {
  Motion* source = motion();
  for (int32_t frame : {0, 10, 20, 30}) handler().insertKey(source, makeKey(frame));
  Motion* target = motion();
  ASSERT_EQ(handler().copyMotion(source, target), 0);
  ASSERT_EQ(stepsToInsert(target, 15), 1);
  ASSERT_EQ(handler().copyMotion(source, target), 0);
  EXPECT_EQ(stepsToInsert(target, 25), 0);  // from the end, not onwards from the old 15
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{0, 10, 20, 25, 30}));

  Motion* given = handler().newMotion(nullptr);
  for (int32_t frame : {0, 10, 20}) handler().insertKey(given, makeKey(frame));
  handler().insertKey(given, makeKey(5));
  handler().freeMotion(given);
  Motion* again = motion();  // may well take the record of the motion given back
  for (int32_t frame : {0, 10, 20}) handler().insertKey(again, makeKey(frame));
  handler().insertKey(again, makeKey(15));
  handler().insertKey(again, makeKey(5));
  EXPECT_EQ(framesOf(again), (std::vector<int32_t>{0, 5, 10, 15, 20}));
}

// A refused copy fails and leaves the target as it was: its own records, fields and ends.
TEST_F(EnvelopeHandlerTest, ARefusedCopyChangesNothingInTheTarget) {
  Motion* source = motion();
  for (int32_t frame : {0, 12, 30}) handler().insertKey(source, makeKey(frame, 1.0));
  Motion* target = motion();
  for (int32_t frame : {4, 8}) handler().insertKey(target, makeKey(frame, 2.0));
  target->lastKeyFrame = 8;
  target->endBehavior = 2;
  const std::vector<MotionKey*> records = keysOf(target);
  const long long spares = host::spareKeyRecords();

  const long long calls = host::copyMotionCalls();
  host::faultPlan().copyCalls.insert(calls + 2);
  EXPECT_EQ(handler().copyMotion(source, source), 0);  // every call counts, whoever makes it
  EXPECT_EQ(handler().copyMotion(source, target), 1);
  EXPECT_EQ(host::copyMotionCalls(), calls + 2);
  EXPECT_EQ(keysOf(target), records);
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{4, 8}));
  EXPECT_EQ(target->firstKey->values[0], 2.0);
  EXPECT_EQ(target->keyCount, 2);
  EXPECT_EQ(target->lastKeyFrame, 8);
  EXPECT_EQ(target->channelCount, 9);
  EXPECT_EQ(target->endBehavior, 2);
  EXPECT_EQ(host::spareKeyRecords(), spares);
  // Its ends are still known, and only that one call was refused.
  handler().removeKey(keysOf(target).back());
  handler().insertKey(target, makeKey(1));
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{1, 4}));
  EXPECT_EQ(handler().copyMotion(source, target), 0);
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{0, 12, 30}));
}

TEST_F(EnvelopeHandlerTest, CopyIsDeepAndReplacesTheTargetsKeys) {
  Motion* source = motion();
  Motion* target = motion();
  for (int32_t frame : {0, 12, 30}) handler().insertKey(source, makeKey(frame, frame * 1.5));
  source->lastKeyFrame = 30;
  source->channelCount = 6;
  source->endBehavior = 2;
  source->firstKey->values[6] = 1.0;  // a mark travels with the copy
  for (int32_t frame : {4, 8}) handler().insertKey(target, makeKey(frame));

  ASSERT_EQ(handler().copyMotion(source, target), 0);
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{0, 12, 30}));
  EXPECT_EQ(target->keyCount, 3);
  EXPECT_EQ(target->lastKeyFrame, 30);
  EXPECT_EQ(target->channelCount, 6);
  EXPECT_EQ(target->endBehavior, 2);
  EXPECT_EQ(target->firstKey->values[6], 1.0);
  EXPECT_EQ(keysOf(target)[1]->values[0], 18.0);
  EXPECT_NE(target->firstKey, source->firstKey);

  // The copy's keys are its own: removing and adding there leaves the source alone.
  handler().removeKey(target->firstKey);
  handler().removeKey(keysOf(target).back());
  handler().insertKey(target, makeKey(99));
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{12, 99}));
  EXPECT_EQ(framesOf(source), (std::vector<int32_t>{0, 12, 30}));

  // And back again, as a discarded edit does.
  ASSERT_EQ(handler().copyMotion(source, target), 0);
  handler().insertKey(target, makeKey(31));
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{0, 12, 30, 31}));

  EXPECT_EQ(handler().copyMotion(source, source), 0);
  EXPECT_EQ(framesOf(source), (std::vector<int32_t>{0, 12, 30}));
  EXPECT_NE(handler().copyMotion(nullptr, target), 0);
  EXPECT_NE(handler().copyMotion(source, nullptr), 0);

  Motion* empty = motion();
  ASSERT_EQ(handler().copyMotion(empty, target), 0);
  EXPECT_EQ(target->firstKey, nullptr);
  handler().insertKey(target, makeKey(1));
  EXPECT_EQ(framesOf(target), (std::vector<int32_t>{1}));
}

// The records of motions given back come back in later copies, first come first taken; never
// more of them lie idle than keys are still in the motions, and none once every motion is gone.
// A key removed alone goes back to the heap.
TEST_F(EnvelopeHandlerTest, RecordsOfKeysThatLeaveAreReusedWithinTheKeysInUse) {
  ASSERT_EQ(host::spareKeyRecords(), 0);
  Motion* source = motion();
  for (int32_t frame = 0; frame < 100; ++frame) handler().insertKey(source, makeKey(frame));
  Motion* first = handler().newMotion(nullptr);
  Motion* second = handler().newMotion(nullptr);
  ASSERT_EQ(handler().copyMotion(source, first), 0);
  ASSERT_EQ(handler().copyMotion(source, second), 0);
  const std::vector<MotionKey*> firstRecords = keysOf(first);
  handler().freeMotion(first);
  EXPECT_EQ(host::spareKeyRecords(), 100);
  handler().freeMotion(second);
  EXPECT_EQ(host::spareKeyRecords(), 100);  // as many as the source's keys: the second's go

  Motion* again = motion();
  ASSERT_EQ(handler().copyMotion(source, again), 0);
  EXPECT_EQ(host::spareKeyRecords(), 0);
  EXPECT_EQ(keysOf(again), firstRecords);
  EXPECT_EQ(framesOf(again), framesOf(source));

  handler().removeKey(again->firstKey);
  --again->keyCount;
  EXPECT_EQ(host::spareKeyRecords(), 0);
  ASSERT_EQ(handler().copyMotion(source, again), 0);  // 100 taken, its 99 old ones spare
  EXPECT_EQ(host::spareKeyRecords(), 99);
  EXPECT_EQ(framesOf(again), framesOf(source));
  handler().freeMotion(source);
  motions_.erase(motions_.begin());
  EXPECT_EQ(host::spareKeyRecords(), 100);  // as many as the keys left in `again`

  for (Motion* m : motions_) handler().freeMotion(m);
  motions_.clear();
  EXPECT_EQ(host::spareKeyRecords(), 0);
}

#if defined(__SANITIZE_ADDRESS__)
// A spare record reads as freed memory: a key used after its motion was given back is caught.
TEST_F(EnvelopeHandlerTest, AKeyOfAMotionGivenBackReadsAsFreedUnderTheAddressSanitizer) {
  Motion* source = motion();
  for (int32_t frame : {0, 10}) handler().insertKey(source, makeKey(frame));
  Motion* copy = handler().newMotion(nullptr);
  ASSERT_EQ(handler().copyMotion(source, copy), 0);
  MotionKey* spare = copy->firstKey;
  handler().freeMotion(copy);
  ASSERT_EQ(host::spareKeyRecords(), 2);
  EXPECT_DEATH(
      {
        volatile int32_t frame = spare->frame;
        (void)frame;
      },
      "use-after-poison");
}
#endif

TEST_F(EnvelopeHandlerTest, RefusedCallGivesNullCountingEveryCall) {
  host::faultPlan().motionCalls.insert(host::newMotionCalls() + 2);
  Motion* first = handler().newMotion(nullptr);
  Motion* second = handler().newMotion(nullptr);
  Motion* third = handler().newMotion(nullptr);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(second, nullptr);
  EXPECT_NE(third, nullptr);
  handler().freeMotion(first);
  handler().freeMotion(third);
}

TEST_F(EnvelopeHandlerTest, OtherSlotsDoNothing) {
  for (auto slot : {handler().unused0, handler().unused4, handler().unused5, handler().unused6,
                    handler().unused8, handler().unused9, handler().unused10, handler().unused12}) {
    ASSERT_NE(slot, nullptr);
    slot();
  }
}

}  // namespace
