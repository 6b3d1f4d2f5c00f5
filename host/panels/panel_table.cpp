#include "panels/panel_table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "faults/fault_plan.h"
#include "panels/control_metrics.h"
#include "panels/control_table.h"
#include "panels/panel_driver.h"
#include "panels/panel_life.h"
#include "panels/panel_query.h"
#include "panels/recording.h"
#include "transcript/transcript.h"

namespace host {
namespace {

constexpr int32_t kDone = 1;
constexpr int32_t kRefused = 0;

HostPanel* createPanel(const char* title, PanelServices* services) {
  std::string name = title != nullptr ? title : "";
  if (faultPlan().panelTitles.count(name) != 0) return nullptr;
  return makePanel(std::move(name), services);
}

void destroyPanel(HostPanel* panel) { releasePanel(panel); }

// Draws the panel and its controls, hands it to the driver until it closes, and says both in
// the transcript. Without a driver the panel closes at once with Cancel. A panel already open
// (a callback opening it again) is refused.
int32_t openPanel(HostPanel* panel, int32_t /*flags*/) {
  if (!isLivePanel(panel) || panel->open) return 0;
  const PanelUse use(*panel);
  const std::string title = quoted(panel->title);
  panel->open = true;
  writeTranscript("panel open " + title);
  drawPanelPicture(*panel);
  // By place, not by iterator: a draw callback may add controls.
  for (std::size_t i = 0; i < panel->controls.size(); ++i) drawControlPicture(*panel->controls[i]);
  PanelDriver* driver = panelDriver();
  const bool ok = driver != nullptr && driver->runOpenPanel(*panel);
  panel->closeAsked.reset();
  panel->open = false;
  writeTranscript("panel close " + title + (ok ? " ok" : " cancel"));
  return ok ? 1 : 0;
}

// Hands `visit` the panel's slot for a callback or user-data tag; false for any other tag.
template <typename Visit>
bool visitPointerSlot(HostPanel& panel, int32_t tag, Visit&& visit) {
  switch (tag) {
    case PanelDrawCallback:
      visit(panel.drawCallback);
      return true;
    case PanelUserData:
      visit(panel.userData);
      return true;
    case PanelKeyCallback:
      visit(panel.keyCallback);
      return true;
    case PanelMouseButtonCallback:
      visit(panel.mouseButtonCallback);
      return true;
    case PanelMouseMoveCallback:
      visit(panel.mouseMoveCallback);
      return true;
    default:
      return false;
  }
}

std::optional<int32_t>* sizeSlot(HostPanel& panel, int32_t tag) {
  if (tag == PanelWidth) return &panel.width;
  if (tag == PanelHeight) return &panel.height;
  return nullptr;
}

// Sizes pass an integer's address; the other tags receive the value into a pointer-sized slot.
int32_t getPanelTag(HostPanel* panel, int32_t tag, void* value) {
  if (!isLivePanel(panel) || value == nullptr) return kRefused;
  if (sizeSlot(*panel, tag) != nullptr) {
    *static_cast<int32_t*>(value) =
        tag == PanelWidth ? panelWidthOf(*panel) : panelHeightOf(*panel);
    return kDone;
  }
  const bool known = visitPointerSlot(*panel, tag, [value](auto slot) {
    *static_cast<void**>(value) = reinterpret_cast<void*>(slot);
  });
  return known ? kDone : kRefused;
}

// Sizes pass an integer's address; the other tags pass the value itself.
int32_t setPanelTag(HostPanel* panel, int32_t tag, void* value) {
  if (!isLivePanel(panel)) return kRefused;
  if (std::optional<int32_t>* size = sizeSlot(*panel, tag)) {
    if (value == nullptr) return kRefused;
    *size = *static_cast<const int32_t*>(value);
    return kDone;
  }
  if (tag == PanelRaise) {
    if (PanelDriver* driver = panelDriver()) driver->panelRaised(*panel);
    return kDone;
  }
  const bool known = visitPointerSlot(*panel, tag, [value](auto& slot) {
    slot = reinterpret_cast<std::remove_reference_t<decltype(slot)>>(value);
  });
  return known ? kDone : kRefused;
}

// A new control stands at x 10, under the one made before it.
HostControl* addControl(HostPanel* panel, const char* typeName, const ControlDescriptor* descriptor,
                        const char* label) {
  if (!isLivePanel(panel) || typeName == nullptr) return nullptr;
  const auto type = controlTypeNamed(typeName);
  if (!type) return nullptr;
  std::string name = label != nullptr ? label : "";
  if (faultPlan().controlLabels.count(name) != 0) return nullptr;

  const ControlDescriptor given = descriptor != nullptr ? *descriptor : ControlDescriptor{};
  auto control = std::make_unique<ControlRecord>();
  control->handle = ControlHandle{controlTable(), control.get()};
  control->panel = panel;
  control->place = static_cast<int>(panel->controls.size()) + 1;
  control->type = *type;
  control->label = std::move(name);
  control->descriptor = given;
  control->x = 10;
  control->y = panel->controls.empty()
                   ? 10
                   : saturated(static_cast<long long>(panel->controls.back()->y) +
                               panel->controls.back()->height);
  const ControlSize size = controlSizeOf(*type, given);
  control->hotWidth = size.hotWidth;
  control->hotHeight = size.hotHeight;
  control->height = size.height;
  if (isSlider(*control)) {
    control->rangeMin = given.values[1];
    control->rangeMax = given.values[2];
    control->integer = control->rangeMin;
  }
  panel->controls.push_back(std::move(control));
  return handleOf(*panel->controls.back());
}

void unusedSlot() {}

}  // namespace

PanelServices* panelServicesTable() {
  static PanelServices table{createPanel,    destroyPanel, openPanel,   unusedSlot, unusedSlot,
                             unusedSlot,     getPanelTag,  setPanelTag, addControl, unusedSlot,
                             drawingTable(), nullptr,      nullptr};
  return &table;
}

std::string panelTitle(HostPanel* panel) { return isLivePanel(panel) ? panel->title : ""; }

void askToClosePanel(HostPanel* panel, bool ok) {
  if (isLivePanel(panel) && panel->open) panel->closeAsked = ok;
}

std::optional<bool> takeCloseAsked(HostPanel* panel) {
  if (!isLivePanel(panel)) return std::nullopt;
  const std::optional<bool> asked = panel->closeAsked;
  panel->closeAsked.reset();
  return asked;
}

}  // namespace host
