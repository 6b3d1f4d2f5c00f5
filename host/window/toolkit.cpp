/*
 * Prepares FLTK's global look and gives the windows their text conversion, measuring, painting and
 * placing. openWindowDisplay has to succeed before text is measured or a window is shown, since
 * both use the display it opens.
 */
#include "window/toolkit.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>

#include "pictures/palette.h"
#include "text/windows1252.h"

namespace host {
namespace {

void setColour(void (*set)(uchar, uchar, uchar), Colour colour) {
  set(colour.red, colour.green, colour.blue);
}

std::string escapedLabel(std::string_view bytes, std::string_view marks) {
  std::string label;
  // Marks are doubled after the conversion, which is harmless as UTF-8 has no ASCII bytes inside
  // longer characters. On a button "R&D @ 5" becomes "R&&D @@ 5".
  for (const char c : utf8FromWindows1252(bytes)) {
    if (marks.find(c) != std::string_view::npos) label += c;  // doubled, it shows as itself
    label += c;
  }
  return label;
}

}  // namespace

std::string labelText(std::string_view bytes) { return escapedLabel(bytes, "@"); }
std::string buttonLabelText(std::string_view bytes) { return escapedLabel(bytes, "@&"); }

bool openWindowDisplay() {
  // The toolkit would end the program when it cannot open the display: look first.
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  // FLTK goes on using this connection, so it is not closed here.
  fl_open_display(display);
  Fl::scheme("gtk+");
  // The panels in the palette's shades, as the pictures show them.
  const PanelShades& shades = panelShades();
  setColour(Fl::background, shades.panel);
  setColour(Fl::background2, shades.field);
  // Set after background2, which may itself adjust the foreground for contrast.
  setColour(Fl::foreground, shades.ink);
  Fl::set_color(FL_SELECTION_COLOR, shades.accent.red, shades.accent.green, shades.accent.blue);
  FL_NORMAL_SIZE = kWindowFontSize;
  return true;
}

int32_t windowTextWidth(std::string_view bytes) {
  fl_font(kWindowFont, kWindowFontSize);
  const std::string text = utf8FromWindows1252(bytes);
  return static_cast<int32_t>(std::ceil(fl_width(text.c_str(), static_cast<int>(text.size()))));
}

void paintNow() {
  Fl::flush();
  XSync(fl_display, False);
}

void placeOverTopWindow(Fl_Window& window) {
  const Fl_Window* below = Fl::first_window();
  if (below == nullptr || below == &window) return;
  // Centred across, with a third of the spare height above: 200 by 150 over 400 by 300 at 100, 100
  // lands at 200, 150.
  window.position(std::max(0, below->x() + (below->w() - window.w()) / 2),
                  std::max(0, below->y() + (below->h() - window.h()) / 3));
}

}  // namespace host
