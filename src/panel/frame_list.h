// The header's list of the marked keys of one motion: "Frame : " and the runs of marked keys,
// each run written as its first and last frame.
#pragma once

#include "hostapi/envelope_handler.h"

inline constexpr int kFrameListSize = 256;  // the line holds at most 255 characters

// Writes the line into `line`, cut at 255 characters when the marked keys need more.
void formatFrameList(const Motion& motion, char (&line)[kFrameListSize]);
