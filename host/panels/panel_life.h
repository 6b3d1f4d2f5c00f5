// Which panels exist. A panel that is destroyed while it is open or being drawn lives on until
// that ends, so that no callback returns into a freed record.
#pragma once

#include <string>

#include "panels/panel_records.h"

namespace host {

HostPanel* makePanel(std::string title, PanelServices* services);
bool isLivePanel(const HostPanel* panel);
// Frees the panel now, or once nothing uses it any more.
void releasePanel(HostPanel* panel);

// Marks the panel as in use for the guard's lifetime.
class PanelUse {
 public:
  explicit PanelUse(HostPanel& panel);
  ~PanelUse();
  PanelUse(const PanelUse&) = delete;
  PanelUse& operator=(const PanelUse&) = delete;

 private:
  HostPanel& panel_;
};

}  // namespace host
