/*
 * Draws small pictures as short lists of lines, boxes and points through the host's draw
 * functions. Each icon function passes its own list to drawStrokes, which shifts the strokes to
 * the centre (cx, cy) and draws them in the given colour, in list order. Nothing is clipped here,
 * so the caller picks a centre with room around it; the offsets reach at most 4 pixels.
 */
#include "panel/item_icons.h"

#include <initializer_list>

namespace {

// One stroke of an icon, in offsets from its centre: a line from (x1, y1) to (x2, y2), a box
// at (x1, y1) of x2 by y2 pixels, or a point at (x1, y1).
struct Stroke {
  // Decides how x2 and y2 are read: as an end point, as a size, or not at all for a Point, whose
  // entries give 0 there.
  enum Kind { Line, Box, Point } kind;
  int32_t x1;
  int32_t y1;
  int32_t x2;
  int32_t y2;
};

void drawStrokes(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                 int32_t colour, std::initializer_list<Stroke> strokes) {
  for (const Stroke& s : strokes) {
    switch (s.kind) {
      case Stroke::Line:
        draw.drawLine(panel, colour, cx + s.x1, cy + s.y1, cx + s.x2, cy + s.y2);
        break;
      case Stroke::Box:
        // x2 and y2 go in unshifted because they are a size: the object icon's box at (-2, -1) of
        // 5 by 3 covers offsets -2 to 2 and -1 to 1.
        draw.drawBox(panel, colour, cx + s.x1, cy + s.y1, s.x2, s.y2);
        break;
      case Stroke::Point:
        draw.drawPoint(panel, colour, cx + s.x1, cy + s.y1);
        break;
    }
  }
}

}  // namespace

void drawObjectIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                    int32_t colour) {
  drawStrokes(panel, draw, cx, cy, colour,
              {{Stroke::Line, -1, -2, 1, -2}, {Stroke::Box, -2, -1, 5, 3},
               {Stroke::Line, -1, 2, 1, 2}});
}

void drawLightIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                   int32_t colour) {
  drawStrokes(panel, draw, cx, cy, colour,
              {{Stroke::Box, -3, -1, 5, 3}, {Stroke::Point, 2, -2, 0, 0},
               {Stroke::Point, 3, -3, 0, 0}, {Stroke::Point, 2, 2, 0, 0},
               {Stroke::Point, 3, 3, 0, 0}});
}

// Not symmetrical: the fourth horizontal stroke runs on to offset 4, while the left side stops at
// -3.
void drawCameraIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                    int32_t colour) {
  drawStrokes(panel, draw, cx, cy, colour,
              {{Stroke::Line, -3, -1, -1, -1}, {Stroke::Line, 1, -1, 3, -1},
               {Stroke::Line, -2, -2, -2, 0}, {Stroke::Line, 2, -2, 2, 0},
               {Stroke::Line, -2, 1, 2, 1}, {Stroke::Line, -2, 2, 4, 2},
               {Stroke::Line, -2, 3, 2, 3}});
}

void drawBoneIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                  int32_t colour) {
  drawStrokes(panel, draw, cx, cy, colour,
              {{Stroke::Line, -2, 0, 2, 0}, {Stroke::Point, -3, -1, 0, 0},
               {Stroke::Point, -3, 1, 0, 0}, {Stroke::Point, 3, -1, 0, 0},
               {Stroke::Point, 3, 1, 0, 0}});
}

void drawEnvelopeIcon(HostPanel* panel, const DrawFunctions& draw, int32_t cx, int32_t cy,
                      int32_t colour) {
  drawStrokes(panel, draw, cx, cy, colour,
              {{Stroke::Line, -3, 2, -1, -2}, {Stroke::Line, -1, -2, 1, 2},
               {Stroke::Line, 1, 2, 3, -2}});
}
