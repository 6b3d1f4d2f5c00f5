// The module's tests run their panels on the stand-in host's own panel services: the host's
// records, metrics, value cells, recordings and user actions. What this adds is a driver that
// lets a test play the user while a panel is open, and a log of the panels made.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hostapi/panel_services.h"
#include "panels/panel_driver.h"
#include "panels/panel_records.h"
#include "panels/user_actions.h"

namespace fake {

using host::ControlRecord;
using PanelRecord = HostPanel;

struct MadePanel {
  std::string title;
  const HostPanel* handle = nullptr;  // not to be followed once destroyed
  bool destroyed = false;
};

// One at a time: it drives every panel that opens while it lives.
class PanelHost : public host::PanelDriver {
 public:
  PanelHost();
  ~PanelHost() override;
  PanelHost(const PanelHost&) = delete;
  PanelHost& operator=(const PanelHost&) = delete;

  // The host's table, with panel creation and destruction logged in `made`.
  PanelServices services{};
  std::vector<MadePanel> made;          // every panel made, in order, kept after destroy
  std::vector<std::string> transcript;  // what the host wrote while this lived
  // Plays the user while a panel is open; nonzero closes it with OK, 0 with Cancel.
  std::function<int32_t(PanelRecord&)> whileOpen;

  void refusePanel(const std::string& title);    // createPanel gives null for that title
  void refuseControl(const std::string& label);  // addControl gives null for that label

  bool runOpenPanel(HostPanel& panel) override;

  static PanelHost* current();
};

// The first control with that label, or the control at a place (from 1); the test fails
// loudly when there is none.
ControlRecord& labelled(PanelRecord& panel, std::string_view label);
ControlRecord& at(PanelRecord& panel, int place);
// The control's last complete picture, one drawing call a line as `dump` writes them.
std::vector<std::string> pictureOf(const ControlRecord& control);

}  // namespace fake
