// A recorded picture: the drawing calls that one run of a draw callback made, in call order.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

enum class DrawKind { Point, Line, Box, RGBBox, Text, Control };

// One drawing call. `numbers` holds, in the order of the call's arguments:
//   Point  x y            Line  x1 y1 x2 y2      Box  x y w h
//   RGBBox r g b x y w h  Text  x y              Control  N MODE
// `colour` is the palette code (unused for RGBBox and Control), `text` the drawn text.
struct DrawCall {
  DrawKind kind = DrawKind::Point;
  int32_t colour = 0;
  std::array<int32_t, 7> numbers{};
  std::string text;
};

struct Picture {
  std::vector<DrawCall> calls;
};

}  // namespace host
