/*
 * Owns the panels in a map keyed by their own addresses, so a handle is checked by lookup before
 * it is dereferenced. Release erases the entry at once, or only marks it while guards count the
 * panel as in use; the last guard to end then erases it.
 */
#include "panels/panel_life.h"

#include <map>
#include <memory>

namespace host {
namespace {

std::map<const HostPanel*, std::unique_ptr<HostPanel>>& livePanels() {
  static std::map<const HostPanel*, std::unique_ptr<HostPanel>> panels;
  return panels;
}

}  // namespace

HostPanel* makePanel(std::string title, PanelServices* services) {
  auto panel = std::make_unique<HostPanel>();
  panel->title = std::move(title);
  panel->services = services;
  HostPanel* handle = panel.get();
  livePanels().emplace(handle, std::move(panel));
  return handle;
}

bool isLivePanel(const HostPanel* panel) {
  const auto found = livePanels().find(panel);
  // A panel waiting for its last guard already counts as gone, so releasing it twice does nothing.
  return found != livePanels().end() && !found->second->releaseWhenUnused;
}

void releasePanel(HostPanel* panel) {
  if (!isLivePanel(panel)) return;
  if (panel->uses > 0) {
    panel->releaseWhenUnused = true;
    return;
  }
  livePanels().erase(panel);
}

PanelUse::PanelUse(HostPanel& panel) : panel_(panel) { ++panel_.uses; }

PanelUse::~PanelUse() {
  if (--panel_.uses == 0 && panel_.releaseWhenUnused) livePanels().erase(&panel_);
}

}  // namespace host
