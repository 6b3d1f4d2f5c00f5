// A scene named on the command line (FILE or --open FILE): the host plays the user of the
// module's scene file panel once, as a person typing FILE into its "Original Scene File" field
// and pressing OK would. Every other panel goes on to the front end's own driver.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "panels/panel_driver.h"

namespace host {

class SceneOpening : public PanelDriver {
 public:
  // Stands in front of the driver in use until it is gone.
  explicit SceneOpening(std::string path);
  ~SceneOpening() override;
  SceneOpening(const SceneOpening&) = delete;
  SceneOpening& operator=(const SceneOpening&) = delete;

  bool runOpenPanel(HostPanel& panel) override;
  void controlChanged(ControlRecord& control) override;
  void controlDrawn(ControlRecord& control, int32_t mode) override;
  void panelRaised(HostPanel& panel) override;
  void messageShown(const std::string& first, const std::optional<std::string>& second) override;

 private:
  std::string path_;
  bool entered_ = false;
  PanelDriver* frontEnd_ = nullptr;
};

}  // namespace host
