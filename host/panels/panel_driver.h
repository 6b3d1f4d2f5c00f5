// Who plays the user while a panel is open: the script of a headless run, or the windows. The
// panel services hand every open panel to the driver in use and tell it what the module changes
// on the panels, so that a front end can show it.
#pragma once

#include <optional>
#include <string>

#include "panels/panel_records.h"

namespace host {

class PanelDriver {
 public:
  virtual ~PanelDriver() = default;

  // Runs `panel`, already drawn and written as open, until the user closes it (the actions in
  // panels/user_actions.h); true when it was closed with OK. Callbacks that open other panels
  // nest inside.
  virtual bool runOpenPanel(HostPanel& panel) = 0;

  // The module changed the control's value, range or place.
  virtual void controlChanged(ControlRecord& /*control*/) {}
  // The module drew the control with `mode` (1 or 3 draw it, 2 ghosts it); its picture, if it
  // has a draw callback, is recorded by then.
  virtual void controlDrawn(ControlRecord& control, int32_t /*mode*/) { controlChanged(control); }
  // The module asked to bring the panel forward.
  virtual void panelRaised(HostPanel& /*panel*/) {}
  // The module showed a message (its transcript line is written by then); the second line is
  // absent when the module gave none.
  virtual void messageShown(const std::string& /*first*/,
                            const std::optional<std::string>& /*second*/) {}
};

// Null when nothing drives the panels: openPanel then closes each panel at once with Cancel.
PanelDriver* panelDriver();
// Makes `driver` the driver of every later panel; null for none. Gives the previous one.
PanelDriver* usePanelDriver(PanelDriver* driver);

}  // namespace host
