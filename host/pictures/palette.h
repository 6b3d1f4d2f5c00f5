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

// The shades of the host's own parts of a panel, taken from the palette.
struct PanelShades {
  Colour panel;    // the panel's background
  Colour face;     // a button's face
  Colour field;    // a field, a canvas, a slider's track
  Colour ink;      // labels and values
  Colour accent;   // what is switched on
  Colour drawing;  // behind a panel's own drawing, where every ink of the palette reads
};
const PanelShades& panelShades();
// "#rrggbb".
std::string hexText(Colour colour);

}  // namespace host
