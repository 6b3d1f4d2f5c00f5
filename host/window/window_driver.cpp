#include "window/window_driver.h"

#include <FL/Fl.H>

#include <algorithm>

#include "panels/control_metrics.h"
#include "panels/panel_life.h"
#include "panels/panel_query.h"
#include "window/message_box.h"
#include "window/panel_window.h"
#include "window/toolkit.h"

namespace host {

WindowDriver::WindowDriver() {
  // The toolkit's own measures; its buttons show their labels on their faces.
  useFrontEndMetrics({windowTextWidth, true});
  previous_ = usePanelDriver(this);
}

WindowDriver::~WindowDriver() {
  usePanelDriver(previous_);
  useFrontEndMetrics({});
}

// The toolkit's loop runs until the window's buttons, keys or a callback of the module (the
// motion panel's "Remove Motion") ask the panel to close. A panel that the module destroys
// while it is open closes as cancelled.
bool WindowDriver::runOpenPanel(HostPanel& panel) {
  PanelWindow window(panel, moves_);
  open_.push_back(&window);
  window.showModal();
  std::optional<bool> closed;
  while (isLivePanel(&panel) && !(closed = takeCloseAsked(&panel))) Fl::wait();
  moves_.send();
  open_.pop_back();
  window.hide();
  return closed.value_or(false);
}

PanelWindow* WindowDriver::windowOf(const HostPanel* panel) {
  const auto found = std::find_if(open_.begin(), open_.end(), [panel](PanelWindow* window) {
    return &window->panel() == panel;
  });
  return found != open_.end() ? *found : nullptr;
}

void WindowDriver::controlChanged(ControlRecord& control) {
  if (PanelWindow* window = windowOf(control.panel)) window->showControl(control);
}

void WindowDriver::panelRaised(HostPanel& panel) {
  if (PanelWindow* window = windowOf(&panel)) window->show();
}

void WindowDriver::messageShown(const std::string& first,
                                const std::optional<std::string>& second) {
  showMessageBox(first, second);
}

}  // namespace host
