// The size of the dope-sheet canvas: the main panel makes the control this large and the
// picture fills it.
#pragma once

#include <cstdint>

inline constexpr int32_t kCanvasWidth = 616;
inline constexpr int32_t kCanvasHeight = 520;
