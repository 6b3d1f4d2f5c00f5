/*
 * Walks the list from firstKey for every answer, so keyCount is not consulted and the cost grows
 * with the list.
 */
#include "envelope/key_places.h"

namespace host {

int keyCountOf(const Motion& motion) {
  int count = 0;
  for (const MotionKey* key = motion.firstKey; key != nullptr; key = key->next) ++count;
  return count;
}

MotionKey* keyAtPlace(const Motion& motion, int place) {
  if (place < 1) return nullptr;
  MotionKey* key = motion.firstKey;
  // Place 3 takes two steps; a place past the end stops at null.
  for (int at = 1; key != nullptr && at < place; ++at) key = key->next;
  return key;
}

int placeOfKey(const Motion& motion, const MotionKey* key) {
  int place = 1;
  for (const MotionKey* at = motion.firstKey; at != nullptr; at = at->next, ++place) {
    if (at == key) return place;
  }
  return 0;
}

}  // namespace host
