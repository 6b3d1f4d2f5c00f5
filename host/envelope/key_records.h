// The records of the keys in the handler's motions. A copy of a motion needs a record for every
// key, and the undo history, which copies whole motions, gives back as many when its oldest
// step goes: taken from the heap and given back to it one at a time, that was most of what a
// copy cost. So the records of a motion given back are kept as spares for the next copies,
// while there are fewer spares than keys still in the motions (what lies idle never outgrows
// what is in use); the rest go back to the heap, and all of them once the motions are gone.
#pragma once

#include "hostapi/envelope_handler.h"

namespace host {

// A record for a key about to join a motion, counted as in the motions: a spare one when there
// is one, otherwise one from std::malloc. Its contents are undefined. Null when the heap refuses.
MotionKey* takeKeyRecord();
// A record of the module's (std::malloc/std::calloc) has joined a motion.
void countKeyJoined();
// The `count` keys from `first` to `last`, linked through `next`, have left the motions: their
// records become spares or go back to the heap with std::free. When all of them have room the
// list is taken over whole, not walked, so a long motion is given back in constant time;
// `count` (a motion's keyCount) only sets how many spares are kept, and a wrong one never loses
// a record.
void giveBackKeyRecords(MotionKey* first, MotionKey* last, long long count);

// A single key removed from its motion: its record goes back to the heap at once, as a Delete
// of many keys, one at a time, is fastest with the record still in the cache.
void releaseKeyRecord(MotionKey* key);
// No motion is left: every spare goes back to the heap, and the count of keys starts anew.
void releaseKeyRecords();

// How many spare records are kept now.
long long spareKeyRecords();

}  // namespace host
