#include "support/fake_panel.h"

#include <stdexcept>

#include "faults/fault_plan.h"
#include "panels/panel_table.h"
#include "pictures/picture_dump.h"
#include "transcript/transcript.h"

namespace fake {
namespace {

PanelHost* g_current = nullptr;

HostPanel* createPanel(const char* title, PanelServices* services) {
  HostPanel* panel = host::panelServicesTable()->createPanel(title, services);
  if (panel != nullptr) g_current->made.push_back({panel->title, panel, false});
  return panel;
}

void destroyPanel(HostPanel* panel) {
  // The host may give a freed panel's address to a later one: the live entry is the last.
  for (auto made = g_current->made.rbegin(); made != g_current->made.rend(); ++made) {
    if (made->handle == panel && !made->destroyed) {
      made->destroyed = true;
      break;
    }
  }
  host::panelServicesTable()->destroyPanel(panel);
}

}  // namespace

PanelHost::PanelHost() : services(*host::panelServicesTable()) {
  g_current = this;
  services.createPanel = createPanel;
  services.destroyPanel = destroyPanel;
  host::faultPlan() = host::FaultPlan{};
  host::captureTranscript(&transcript);
  host::usePanelDriver(this);
}

PanelHost::~PanelHost() {
  host::usePanelDriver(nullptr);
  host::captureTranscript(nullptr);
  host::faultPlan() = host::FaultPlan{};
  g_current = nullptr;
}

void PanelHost::refusePanel(const std::string& title) { host::faultPlan().panelTitles.insert(title); }

void PanelHost::refuseControl(const std::string& label) {
  host::faultPlan().controlLabels.insert(label);
}

bool PanelHost::runOpenPanel(HostPanel& panel) { return whileOpen && whileOpen(panel) != 0; }

PanelHost* PanelHost::current() { return g_current; }

ControlRecord& labelled(PanelRecord& panel, std::string_view label) {
  for (auto& control : panel.controls) {
    if (control->label == label) return *control;
  }
  throw std::logic_error("no control labelled " + std::string(label));
}

ControlRecord& at(PanelRecord& panel, int place) {
  return *panel.controls.at(static_cast<std::size_t>(place - 1));
}

std::vector<std::string> pictureOf(const ControlRecord& control) {
  std::vector<std::string> lines;
  if (control.picture) {
    for (const host::DrawCall& call : control.picture->calls) lines.push_back(host::dumpLine(call));
  }
  return lines;
}

}  // namespace fake
