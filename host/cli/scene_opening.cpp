/*
 * Answers the first panel that has a usable scene file field and passes other panels and every
 * notification to the driver it displaced. Construction swaps this object in and destruction puts
 * that driver back, so the displaced driver must outlive it.
 */
#include "cli/scene_opening.h"

#include <utility>

#include "panels/panel_query.h"
#include "panels/user_actions.h"

namespace host {
namespace {

constexpr const char* kSceneFileLabel = "Original Scene File";

// The panel's scene file field, if it has one that takes input.
ControlRecord* sceneFileField(HostPanel& panel) {
  for (const auto& control : panel.controls) {
    if (control->type == ControlType::File && control->label == kSceneFileLabel &&
        takesInput(*control)) {
      return control.get();
    }
  }
  return nullptr;
}

}  // namespace

SceneOpening::SceneOpening(std::string path) : path_(std::move(path)) {
  frontEnd_ = usePanelDriver(this);
}

SceneOpening::~SceneOpening() { usePanelDriver(frontEnd_); }

bool SceneOpening::runOpenPanel(HostPanel& panel) {
  // A panel without the field leaves entered_ unset, so the path waits for a later one; with no
  // front end such a panel returns false.
  ControlRecord* field = entered_ ? nullptr : sceneFileField(panel);
  if (field == nullptr) return frontEnd_ != nullptr && frontEnd_->runOpenPanel(panel);
  // Set before the text goes in: a panel opened from the field's callback then goes to the front
  // end instead of being filled too.
  entered_ = true;
  enterText(*field, path_);
  closePanel(panel, true);
  // Nothing to take when the field's callback did away with the panel: it closes as cancelled.
  return takeCloseAsked(&panel).value_or(false);
}

void SceneOpening::controlChanged(ControlRecord& control) {
  if (frontEnd_ != nullptr) frontEnd_->controlChanged(control);
}

void SceneOpening::controlDrawn(ControlRecord& control, int32_t mode) {
  if (frontEnd_ != nullptr) frontEnd_->controlDrawn(control, mode);
}

void SceneOpening::panelRaised(HostPanel& panel) {
  if (frontEnd_ != nullptr) frontEnd_->panelRaised(panel);
}

void SceneOpening::messageShown(const std::string& first,
                                const std::optional<std::string>& second) {
  if (frontEnd_ != nullptr) frontEnd_->messageShown(first, second);
}

}  // namespace host
