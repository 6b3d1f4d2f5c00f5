// The toolkit behind the windows: whether a display is there, the look of the windows, and the
// font in which every text is shown and measured.
#pragma once

#include <FL/Enumerations.H>
#include <FL/Fl_Window.H>

#include <cstdint>
#include <string>
#include <string_view>

namespace host {

constexpr Fl_Font kWindowFont = FL_HELVETICA;
// Small enough that a text and its descenders fit in a dope-sheet row of 14 pixels.
constexpr Fl_Fontsize kWindowFontSize = 11;

// Opens the display named by DISPLAY and sets up the windows' look; false when there is none.
bool openWindowDisplay();

// The width in pixels of the module's text (8-bit, in the scene files' code page) in the
// windows' font.
int32_t windowTextWidth(std::string_view bytes);

// The module's text as a widget label: UTF-8, with the toolkit's '@' marks escaped so that they
// show as themselves; on a button '&' too.
std::string labelText(std::string_view bytes);
std::string buttonLabelText(std::string_view bytes);

// Paints every window that needs it and waits until the display has drawn it all.
void paintNow();

// Places a window that is about to show over the middle of the window shown last, if any.
void placeOverTopWindow(Fl_Window& window);

}  // namespace host
