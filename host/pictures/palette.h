// The colours that the palette codes show, in pictures and windows alike.
#pragma once

#include <cstdint>
#include <string>

namespace host {

struct Colour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// A code outside the palette shows black.
Colour paletteColour(int32_t code);
// "#rrggbb".
std::string hexText(Colour colour);

}  // namespace host
