// The lines that the scene writer makes itself: the frame range lines and the motion blocks.
#pragma once

#include <cstdint>
#include <string_view>

#include "hostapi/envelope_handler.h"
#include "scene/scene_write_buffer.h"

// `keyword`, a blank, `frame`, a line break.
void writeFrameLine(SceneWriteBuffer& out, std::string_view keyword, int32_t frame);

// The whole block of a motion whose header line is `word` and `tail` ("ObjectMotion" and
// " (unnamed)" for an item's motion, the envelope's word and " (envelope)" for an envelope):
// the header, the motion's channel count (0 to 15), the key count, two lines per key (its
// channel values; frame, linear, tension, continuity, bias) and the "EndBehavior" line.
void writeMotionBlock(SceneWriteBuffer& out, std::string_view word, std::string_view tail,
                      const Motion& motion);
