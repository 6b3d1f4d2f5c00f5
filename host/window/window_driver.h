// The windowed front end: every panel that the module opens is a modal window, driven by the
// person in front of it through the same user actions as a script.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "panels/panel_driver.h"
#include "window/pointer_moves.h"

class Fl_Widget;

namespace host {

class PanelWindow;

class WindowDriver : public PanelDriver {
 public:
  // Drives the panels from now until it is gone; the text metrics are the toolkit's meanwhile.
  // The display must be open (openWindowDisplay).
  WindowDriver();
  ~WindowDriver() override;
  WindowDriver(const WindowDriver&) = delete;
  WindowDriver& operator=(const WindowDriver&) = delete;

  bool runOpenPanel(HostPanel& panel) override;
  void controlChanged(ControlRecord& control) override;
  void panelRaised(HostPanel& panel) override;
  void messageShown(const std::string& first, const std::optional<std::string>& second) override;

 private:
  PanelWindow* windowOf(const HostPanel* panel);
  // When a panel or a message over the innermost open panel closes, the keys go back to it.
  void keysBackBelow(const Fl_Widget* hadThem);

  PointerMoves moves_;
  std::vector<PanelWindow*> open_;  // innermost last
  PanelDriver* previous_ = nullptr;
};

}  // namespace host
