/*
 * Replays a recorded picture's draw calls in order with FLTK's drawing functions. paintArea clips
 * and fills the background, then paintPicture sets the colour for each call and draws it. The
 * meaning of a call's numbers depends on its kind, and they are not shifted by the area's origin.
 */
#include "window/picture_painter.h"

#include <FL/fl_draw.H>

#include <algorithm>
#include <string>

#include "pictures/palette.h"
#include "text/windows1252.h"
#include "window/toolkit.h"

namespace host {
namespace {

void usePalette(int32_t code) {
  const Colour colour = paletteColour(code);
  fl_color(colour.red, colour.green, colour.blue);
}

// Clamping comes before the cast, which would otherwise wrap: 300 gives 255 here, not 44.
uchar channel(int32_t value) { return static_cast<uchar>(std::clamp(value, 0, 255)); }

// A box drawn with a negative size covers the same pixels as its positive twin.
void fillBox(int x, int y, int w, int h) {
  // The origin moves before the sign is turned: x 10 with width -4 becomes x 6 with width 4.
  if (w < 0) x += w, w = -w;
  if (h < 0) y += h, h = -h;
  if (w > 0 && h > 0) fl_rectf(x, y, w, h);
}

// Lines cover whole pixels, both ends included.
void line(int x1, int y1, int x2, int y2) {
  if (x1 == x2 || y1 == y2) {
    // From x 5 to x 2 this fills 4 pixels, 2 to 5; equal end points give a single pixel.
    fl_rectf(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + 1, std::abs(y2 - y1) + 1);
  } else {
    fl_line(x1, y1, x2, y2);
    fl_point(x2, y2);
  }
}

void paintPicture(const Picture& picture) {
  fl_font(kWindowFont, kWindowFontSize);
  // Depends on the font set just above. With a height of 14 and a descent of 3, a text placed at
  // 20 has its baseline at 31.
  const int baseline = fl_height() - fl_descent();  // texts are placed by their top
  for (const DrawCall& call : picture.calls) {
    const auto& n = call.numbers;
    switch (call.kind) {
      case DrawKind::Point:
        usePalette(call.colour);
        fl_point(n[0], n[1]);
        break;
      case DrawKind::Line:
        usePalette(call.colour);
        line(n[0], n[1], n[2], n[3]);
        break;
      case DrawKind::Box:
        usePalette(call.colour);
        fillBox(n[0], n[1], n[2], n[3]);
        break;
      case DrawKind::RGBBox:
        fl_color(channel(n[0]), channel(n[1]), channel(n[2]));
        fillBox(n[3], n[4], n[5], n[6]);
        break;
      case DrawKind::Text: {
        usePalette(call.colour);
        const std::string text = utf8FromWindows1252(call.text);
        fl_draw(text.c_str(), static_cast<int>(text.size()), n[0], n[1] + baseline);
        break;
      }
      case DrawKind::Control:  // a request to draw a control: its widget draws itself
        break;
    }
  }
}

}  // namespace

void paintArea(const Area& area, Colour background, const Picture* picture) {
  fl_push_clip(area.x, area.y, area.w, area.h);
  fl_rectf(area.x, area.y, area.w, area.h, background.red, background.green, background.blue);
  if (picture != nullptr) paintPicture(*picture);
  fl_pop_clip();
}

}  // namespace host
