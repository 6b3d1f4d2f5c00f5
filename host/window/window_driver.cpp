#include "window/window_driver.h"

#include <FL/Fl.H>

#include <algorithm>
#include <string>

#include "panels/control_metrics.h"
#include "panels/panel_life.h"
#include "panels/panel_query.h"
#include "scene/scene_items.h"
#include "text/windows1252.h"
#include "window/message_box.h"
#include "window/panel_window.h"
#include "window/toolkit.h"

namespace host {
namespace {

// The outermost window names the scene that the host holds, as a desktop program names its
// document ("character.lws - Keyloom version 1.3"); the panels opened over it keep their titles.
std::string windowTitle(const HostPanel& panel, bool outermost) {
  std::string title = utf8FromWindows1252(panel.title);
  const std::string& scene = loadedScenePath();
  if (!outermost || scene.empty()) return title;
  const std::size_t slash = scene.find_last_of('/');
  const std::string fileName = slash == std::string::npos ? scene : scene.substr(slash + 1);
  return utf8FromWindows1252(fileName) + " - " + title;
}

}  // namespace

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
  const Fl_Widget* const keysBelow = Fl::focus();
  PanelWindow window(panel, moves_, windowTitle(panel, open_.empty()));
  open_.push_back(&window);
  window.showModal();
  std::optional<bool> closed;
  while (isLivePanel(&panel) && !(closed = takeCloseAsked(&panel))) Fl::wait();
  moves_.send();
  open_.pop_back();
  window.hide();
  keysBackBelow(keysBelow);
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
  const Fl_Widget* const keysBelow = Fl::focus();
  showMessageBox(first, second);
  keysBackBelow(keysBelow);
}

void WindowDriver::keysBackBelow(const Fl_Widget* hadThem) {
  if (!open_.empty()) open_.back()->takeKeysBack(hadThem);
}

}  // namespace host
