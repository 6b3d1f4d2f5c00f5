// The RGB shades of the scene's item colour numbers in the chip and name columns.
#pragma once

#include <cstdint>

struct Rgb {
  int32_t r;
  int32_t g;
  int32_t b;
};

// The name column shows colour numbers outside 1 to 7 as 7 (grey).
Rgb nameColumnColour(int32_t colour);
// The chip shows 0 and negative numbers black, and numbers above 7 as 7 (grey).
Rgb chipColour(int32_t colour);
