// The lines that the scene writer makes itself: the frame range lines and the motion blocks.
#pragma once

#include <cstdint>

#include "hostapi/envelope_handler.h"
#include "scene/scene_write_buffer.h"

// The keyword of an item kind's motion header ("ObjectMotion" …), null for an unknown kind.
const char* motionHeaderKeyword(int32_t itemType);

// `keyword`, a blank, `frame`, a line break.
void writeFrameLine(SceneWriteBuffer& out, const char* keyword, int32_t frame);

// The whole block of a motion with the given header keyword: header, the channel count 9, the
// key count, two lines per key (nine channel values; frame, linear, tension, continuity,
// bias) and the "EndBehavior" line.
void writeMotionBlock(SceneWriteBuffer& out, const char* keyword, const Motion& motion);
