/*
 * Sizes a modal window to its text, shows it and runs the toolkit's event loop until it is hidden.
 * The window and its widgets live on the stack, so the function must not return earlier.
 */
#include "window/message_box.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "window/toolkit.h"

namespace host {

void showMessageBox(const std::string& first, const std::optional<std::string>& second) {
  const std::string text = labelText(second ? first + "\n" + *second : first);
  // fl_measure uses the current font, so the font has to be set first.
  fl_font(kWindowFont, kWindowFontSize);
  int textWidth = 0;
  int textHeight = 0;
  // The zero width passed in turns wrapping off; only line breaks in the text split it.
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  // The 40 is a margin of 20 on both sides. The 76 below is 20 above the text, a gap of 16, the
  // button's 24 and 16 under it.
  const int width = std::max(240, textWidth + 40);
  const int height = textHeight + 76;

  Fl_Double_Window box(width, height, "Message");
  // Widgets created before `box.end()` become children of `box`.
  Fl_Box message(20, 20, width - 40, textHeight);
  message.copy_label(text.c_str());
  message.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_TOP);
  Fl_Return_Button ok(width - 100, height - 40, 80, 24, "OK");
  ok.callback([](Fl_Widget* button, void*) { button->window()->hide(); });
  box.end();
  box.set_modal();
  placeOverTopWindow(box);
  box.show();  // Escape closes it too: a window's own callback hides it
  while (box.shown()) Fl::wait();
}

}  // namespace host
