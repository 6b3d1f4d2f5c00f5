#include "support/fake_panel.h"

#include <stdexcept>

#include "faults/fault_plan.h"
#include "panels/panel_life.h"
#include "panels/panel_table.h"
#include "pictures/picture_dump.h"
#include "transcript/transcript.h"

namespace fake {
namespace {

PanelHost* g_current = nullptr;

// A refused panel gives null and gets no entry in `made`.
HostPanel* createPanel(const char* title, PanelServices* services) {
  HostPanel* panel = host::panelServicesTable()->createPanel(title, services);
  if (panel != nullptr) g_current->made.push_back({panel->title, panel, false, 0});
  return panel;
}

void destroyPanel(HostPanel* panel) {
  // The log is brought up to date while the record still exists, because forget walks its
  // controls; for a handle that is not live, madeFor would throw.
  if (host::isLivePanel(panel)) {
    g_current->madeFor(*panel).destroyed = true;
    g_current->forget(*panel);
  }
  host::panelServicesTable()->destroyPanel(panel);
}

}  // namespace

PanelHost::PanelHost() : services(*host::panelServicesTable()) {
  g_current = this;
  services.createPanel = createPanel;
  services.destroyPanel = destroyPanel;
  // Emptied here and again in the destructor, so refusals last for one PanelHost only and must be
  // set after it is made.
  host::faultPlan() = host::FaultPlan{};
  host::captureTranscript(&transcript);
  host::usePanelDriver(this);
}

PanelHost::~PanelHost() {
  // The driver and the transcript vector are parts of this object, so the host has to let go of
  // both before they are destroyed.
  host::usePanelDriver(nullptr);
  host::captureTranscript(nullptr);
  host::faultPlan() = host::FaultPlan{};
  g_current = nullptr;
}

void PanelHost::refusePanel(const std::string& title) {
  host::faultPlan().panelTitles.insert(title);
}

void PanelHost::refuseControl(const std::string& label) {
  host::faultPlan().controlLabels.insert(label);
}

// Without a whileOpen function the panel closes as if by Cancel.
bool PanelHost::runOpenPanel(HostPanel& panel) { return whileOpen && whileOpen(panel) != 0; }

void PanelHost::controlDrawn(ControlRecord& control, int32_t mode) {
  Draws& draws = draws_[&control];
  // A ghost draw changes lastMode but not the count: one normal draw followed by a ghost draw
  // leaves redraws at 1 and lastMode at DrawModeGhost.
  if (mode != DrawModeGhost) ++draws.redraws;
  draws.lastMode = mode;
}

void PanelHost::panelRaised(HostPanel& panel) { ++madeFor(panel).raises; }

// The host may give a freed record's address to a later one.
void PanelHost::forget(const HostPanel& panel) {
  for (const auto& control : panel.controls) draws_.erase(control.get());
}

void PanelHost::forgetDraws(const ControlRecord& control) { draws_.erase(&control); }

MadePanel& PanelHost::madeFor(const HostPanel& panel) {
  // A freed panel's address may come back for a later one: the live entry is the last.
  for (auto entry = made.rbegin(); entry != made.rend(); ++entry) {
    if (entry->handle == &panel && !entry->destroyed) return *entry;
  }
  throw std::logic_error("no panel made at that address is alive");
}

// A control with no recorded draw gives zeros, and the lookup adds no entry.
PanelHost::Draws PanelHost::drawsOf(const ControlRecord& control) const {
  const auto found = draws_.find(&control);
  return found != draws_.end() ? found->second : Draws{};
}

PanelHost* PanelHost::current() { return g_current; }

ControlRecord& labelled(PanelRecord& panel, std::string_view label) {
  for (auto& control : panel.controls) {
    if (control->label == label) return *control;
  }
  throw std::logic_error("no control labelled " + std::string(label));
}

ControlRecord& at(PanelRecord& panel, int place) {
  // Place 1 is index 0; place 0 wraps to a huge index, which at() rejects by throwing.
  return *panel.controls.at(static_cast<std::size_t>(place - 1));
}

namespace {

// No picture and a picture without calls both give an empty list.
std::vector<std::string> linesOf(const std::optional<host::Picture>& picture) {
  std::vector<std::string> lines;
  if (picture) {
    for (const host::DrawCall& call : picture->calls) lines.push_back(host::dumpLine(call));
  }
  return lines;
}

}  // namespace

std::vector<std::string> pictureOf(const ControlRecord& control) {
  return linesOf(control.picture);
}

std::vector<std::string> pictureOf(const PanelRecord& panel) { return linesOf(panel.picture); }

void mouse(PanelRecord& panel, int32_t flags, int32_t x, int32_t y) {
  // Only the down, shift and ctrl bits are passed on; without the down bit the call is a release.
  host::mouseButton(panel, (flags & KL_MOUSE_DOWN) != 0,
                    {(flags & KL_MOUSE_SHIFT) != 0, (flags & KL_MOUSE_CTRL) != 0}, x, y);
}

}  // namespace fake
