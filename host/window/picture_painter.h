// Paints a recorded picture with the toolkit, in the palette: the same calls that `dump`
// lists and the SVG snapshot shows, in panel coordinates.
#pragma once

#include "pictures/palette.h"
#include "pictures/picture.h"

namespace host {

struct Area {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

// Inside a widget's draw: fills `area` with `background`, then paints the picture, if any,
// clipped to the area.
void paintArea(const Area& area, Colour background, const Picture* picture);

}  // namespace host
