/*
 * Turns a user's gestures into stored control values and calls to the module's callbacks. Value
 * entries share one path that checks ghosting, then the value form, then stores and fires the
 * event, so a refused entry changes nothing and the callback sees the new value. Keys and mouse go
 * straight to the panel's callbacks, and closing only leaves a request on the panel.
 */
#include "panels/user_actions.h"

#include <algorithm>

#include "panels/control_metrics.h"
#include "panels/panel_query.h"

namespace host {
namespace {

void fireEvent(ControlRecord& control) {
  if (control.eventCallback != nullptr) control.eventCallback(handleOf(control), control.userData);
}

template <typename Store>
ActionResult enter(ControlRecord& control, ValueForm form, Store&& store) {
  if (!takesInput(control)) return ActionResult::Ghosted;
  if (valueFormOf(control.type) != form) return ActionResult::TakesNoValue;
  store();
  fireEvent(control);
  return ActionResult::Done;
}

}  // namespace

bool takesInput(const ControlRecord& control) { return !control.ghosted; }

ActionResult pressControl(ControlRecord& control) {
  if (!takesInput(control)) return ActionResult::Ghosted;
  // Toggled before the event so that the callback reads the new state; other types keep their
  // value.
  if (control.type == ControlType::BoolButton) control.integer = control.integer != 0 ? 0 : 1;
  fireEvent(control);
  return ActionResult::Done;
}

ActionResult enterText(ControlRecord& control, std::string text) {
  return enter(control, ValueForm::Text, [&] { control.text = std::move(text); });
}

ActionResult enterInteger(ControlRecord& control, long long value) {
  return enter(control, ValueForm::Integer, [&] {
    if (control.type == ControlType::Bool || control.type == ControlType::BoolButton) {
      value = value != 0 ? 1 : 0;
    } else if (isSlider(control)) {
      // The upper bound is applied first, so the lower one wins in a reversed range: with 10 to 5,
      // an entry of 7 becomes 5, then 10. std::clamp would be undefined there.
      value = std::max<long long>(std::min<long long>(value, control.rangeMax), control.rangeMin);
    }
    control.integer = value;
  });
}

ActionResult enterFloat(ControlRecord& control, double value) {
  return enter(control, ValueForm::Float, [&] { control.number = value; });
}

void pressKey(HostPanel& panel, int32_t code) {
  if (panel.keyCallback != nullptr) panel.keyCallback(&panel, panel.userData, code);
}

void mouseButton(HostPanel& panel, bool press, MouseQualifiers qualifiers, int32_t x, int32_t y) {
  // A press with Shift gives 0x80 | 0x02 = 0x82; a release without qualifiers gives 0.
  const int32_t flags = (press ? KL_MOUSE_DOWN : 0) | (qualifiers.shift ? KL_MOUSE_SHIFT : 0) |
                        (qualifiers.ctrl ? KL_MOUSE_CTRL : 0);
  if (panel.mouseButtonCallback != nullptr)
    panel.mouseButtonCallback(&panel, panel.userData, flags, x, y);
}

void mouseMove(HostPanel& panel, int32_t x, int32_t y) {
  if (panel.mouseMoveCallback != nullptr) panel.mouseMoveCallback(&panel, panel.userData, 0, x, y);
}

// The request is dropped unless the panel is live and open; a later one replaces an earlier one
// not yet taken.
void closePanel(HostPanel& panel, bool ok) { askToClosePanel(&panel, ok); }

}  // namespace host
