// One open panel as a modal window: the controls as the toolkit's widgets where the module put
// them, the panel's and the canvases' pictures painted in the palette, and the host's own OK
// and Cancel buttons. Every gesture goes through the panels' user actions.
#pragma once

#include <FL/Fl_Double_Window.H>

#include <memory>
#include <string>
#include <vector>

#include "panels/panel_records.h"

namespace host {

class PointerMoves;
struct ControlView;

class PanelWindow : public Fl_Double_Window {
 public:
  // `title` is the window's, in UTF-8.
  PanelWindow(HostPanel& panel, PointerMoves& moves, const std::string& title);
  ~PanelWindow() override;

  // Shows the window modal over the ones below it, the keys going to its first canvas or field.
  void showModal();
  // When a panel over this one closes: the keys go back to the widget that had them before it
  // opened (`hadThem`, when it is one of this window's), else as when this window was shown.
  // Left to the toolkit, they would go to the first widget that takes arrow keys, a slider.
  void takeKeysBack(const Fl_Widget* hadThem);

  HostPanel& panel() { return panel_; }
  PointerMoves& moves() { return moves_; }

  // Shows what the module changed on the control: value, range, place, ghosting, picture.
  void showControl(const ControlRecord& control);

  // Enter: the fields' typed values are entered, then the panel closes with OK. Escape and
  // the window's close button: Cancel.
  void closeWithOk();
  void closeWithCancel();

  // Each text or number field whose text the user changed enters its value. Done before OK and
  // before any other control of the window acts: the buttons, check buttons and sliders take
  // no focus, so a click on them would otherwise leave the typed text unentered.
  void enterTypedValues();

  int handle(int event) override;

 private:
  // The keys to the control that the module gave the focus, else the first canvas or field.
  void giveKeys();
  // The key as the panel's key callback takes it; false when the key is not one for it.
  bool sendKey();

  HostPanel& panel_;
  PointerMoves& moves_;
  std::vector<std::unique_ptr<ControlView>> views_;
};

}  // namespace host
