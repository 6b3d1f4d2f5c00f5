// The module's tests run their panels on the stand-in host's own panel services: the host's
// records, metrics, value cells, recordings and user actions. What this adds is a driver that
// lets a test play the user while a panel is open, and a log of the panels made.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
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
  int raises = 0;  // PanelRaise requests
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

  // The drawControl calls of a control of an open panel.
  struct Draws {
    int redraws = 0;       // with mode 1 or 3
    int32_t lastMode = 0;  // of the last call
  };
  Draws drawsOf(const ControlRecord& control) const;
  void forgetDraws(const ControlRecord& control);
  // The log entry of a panel made and not yet destroyed.
  MadePanel& madeFor(const HostPanel& panel);

  bool runOpenPanel(HostPanel& panel) override;
  void controlDrawn(ControlRecord& control, int32_t mode) override;
  void panelRaised(HostPanel& panel) override;

  static PanelHost* current();
  void forget(const HostPanel& panel);  // its controls' draws, when it is destroyed

 private:
  std::map<const ControlRecord*, Draws> draws_;
};

// The first control with that label, or the control at a place (from 1); the test fails
// loudly when there is none.
ControlRecord& labelled(PanelRecord& panel, std::string_view label);
ControlRecord& at(PanelRecord& panel, int place);
// The last complete picture of the control's draw callback, or of the panel's own, one drawing
// call a line as `dump` writes them.
std::vector<std::string> pictureOf(const ControlRecord& control);
std::vector<std::string> pictureOf(const PanelRecord& panel);

// A mouse button's press (flags with 0x80) or release, with the qualifier bits of the flags,
// through the host's user action.
void mouse(PanelRecord& panel, int32_t flags, int32_t x, int32_t y);

}  // namespace fake
