// The envelope handler's modal motion panel: the keys of one motion, one at a time.
#pragma once

#include <cstdint>

#include "hostapi/envelope_handler.h"

namespace host {

// Shows the panel built with the description's panel services and edits `motion` in place.
// Returns 1 for OK, 0 for Cancel, -1 when "Remove Motion" was pressed; 0 without a word in the
// transcript when the panel or one of its controls cannot be made.
int32_t editMotion(Motion* motion, const MotionPanelDesc* description);

}  // namespace host
