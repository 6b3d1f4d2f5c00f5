/*
 * Writes a panel's recorded picture and its list of controls as text, one line for each call or
 * control. The picture comes from a single source, a canvas or the panel itself, and each call
 * prints just the number slots its kind uses. The panel is only read.
 */
#include "pictures/picture_dump.h"

#include "panels/control_metrics.h"
#include "panels/value_text.h"
#include "transcript/transcript.h"

namespace host {
namespace {

// Each number brings its own leading space, so 3 and 4 give " 3 4" and callers append it straight
// to a word. `first + count` must not exceed the array's seven slots.
std::string numbers(const DrawCall& call, std::size_t first, std::size_t count) {
  std::string text;
  for (std::size_t i = first; i < first + count; ++i) text += " " + std::to_string(call.numbers[i]);
  return text;
}

// The first canvas decides even when it has no picture yet: the result is then null, without
// falling back to the panel's own picture or a later canvas.
const Picture* dumpedPicture(const HostPanel& panel) {
  for (const auto& control : panel.controls) {
    if (control->type == ControlType::Canvas)
      return control->picture ? &*control->picture : nullptr;
  }
  return panel.picture ? &*panel.picture : nullptr;
}

}  // namespace

std::string dumpLine(const DrawCall& call) {
  const std::string colour = " " + std::to_string(call.colour);
  switch (call.kind) {
    case DrawKind::Point:
      return "point" + colour + numbers(call, 0, 2);
    case DrawKind::Line:
      return "line" + colour + numbers(call, 0, 4);
    case DrawKind::Box:
      return "box" + colour + numbers(call, 0, 4);
    case DrawKind::RGBBox:
      // The colour is already in the first three numbers, so the unused palette code is left out.
      return "rgbbox" + numbers(call, 0, 7);
    case DrawKind::Text:
      return "text" + colour + numbers(call, 0, 2) + " " + quoted(call.text);
    case DrawKind::Control:
      return "control" + numbers(call, 0, 2);
  }
  return "";
}

// A missing picture and one without calls both give empty text.
std::string dumpText(const HostPanel& panel) {
  std::string text;
  if (const Picture* picture = dumpedPicture(panel)) {
    for (const DrawCall& call : picture->calls) text += dumpLine(call) + "\n";
  }
  return text;
}

std::string controlsText(const HostPanel& panel) {
  std::string text;
  for (const auto& control : panel.controls) {
    // Each line has the same fields: max is 0 for anything but a slider, and value is 0 for a
    // control that holds none.
    text += "#" + std::to_string(control->place) + " " + controlTypeName(control->type) + " " +
            quoted(control->label) + " x=" + std::to_string(control->x) +
            " y=" + std::to_string(control->y) + " value=" + listedValue(*control) +
            " max=" + std::to_string(isSlider(*control) ? control->rangeMax : 0) +
            " ghosted=" + (control->ghosted ? "1" : "0") + "\n";
  }
  return text;
}

}  // namespace host
