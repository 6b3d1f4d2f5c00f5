#include "panels/recording.h"

#include <vector>

#include "panels/control_metrics.h"
#include "panels/panel_life.h"

namespace host {
namespace {

struct Recording {
  const HostPanel* panel;
  Picture picture;
};

// Draw callbacks nest (a panel's callback may redraw a control), so recordings form a stack.
std::vector<Recording>& recordings() {
  static std::vector<Recording> stack;
  return stack;
}

// The innermost picture being recorded on `panel`; null when none is (drawing outside a draw
// callback leaves no trace).
Picture* recordingOn(const HostPanel* panel) {
  std::vector<Recording>& stack = recordings();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (it->panel == panel) return &it->picture;
  }
  return nullptr;
}

bool g_recordingPictures = true;

// The call is made only when it is recorded: with recording off, drawing allocates nothing.
template <typename MakeCall>
void append(const HostPanel* panel, MakeCall&& makeCall) {
  if (!g_recordingPictures) return;
  if (Picture* picture = recordingOn(panel)) picture->calls.push_back(makeCall());
}

template <typename Callback>
Picture record(HostPanel& panel, Callback&& callback) {
  recordings().push_back(Recording{&panel, {}});
  const std::size_t depth = recordings().size();
  callback();
  // Nested recordings have all ended by now: this one is on top again.
  Picture picture = std::move(recordings()[depth - 1].picture);
  recordings().pop_back();
  return picture;
}

void drawPoint(HostPanel* panel, int32_t colour, int32_t x, int32_t y) {
  append(panel, [&]() -> DrawCall { return {DrawKind::Point, colour, {x, y}, {}}; });
}

void drawLine(HostPanel* panel, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  append(panel, [&]() -> DrawCall { return {DrawKind::Line, colour, {x1, y1, x2, y2}, {}}; });
}

void drawBox(HostPanel* panel, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h) {
  append(panel, [&]() -> DrawCall { return {DrawKind::Box, colour, {x, y, w, h}, {}}; });
}

void drawRGBBox(HostPanel* panel, int32_t r, int32_t g, int32_t b, int32_t x, int32_t y, int32_t w,
                int32_t h) {
  append(panel, [&]() -> DrawCall { return {DrawKind::RGBBox, 0, {r, g, b, x, y, w, h}, {}}; });
}

int32_t textWidth(HostPanel*, const char* text) { return text != nullptr ? textWidthOf(text) : 0; }

void drawText(HostPanel* panel, const char* text, int32_t colour, int32_t x, int32_t y) {
  append(panel, [&]() -> DrawCall {
    return {DrawKind::Text, colour, {x, y}, text != nullptr ? text : ""};
  });
}

void unusedSlot() {}

}  // namespace

void recordPictures(bool on) { g_recordingPictures = on; }

DrawFunctions* drawingTable() {
  static DrawFunctions table{drawPoint,  unusedSlot, drawLine,  drawBox,
                             drawRGBBox, unusedSlot, textWidth, drawText};
  return &table;
}

void drawPanelPicture(HostPanel& panel) {
  if (panel.drawCallback == nullptr || panel.drawing) return;
  const PanelUse use(panel);  // the callback may destroy the panel: free it only after this
  panel.drawing = true;
  panel.picture = record(panel, [&panel] { panel.drawCallback(&panel, panel.userData); });
  panel.drawing = false;
}

void drawControlPicture(ControlRecord& control) {
  if (control.drawCallback == nullptr || control.drawing) return;
  const PanelUse use(*control.panel);
  control.drawing = true;
  control.picture = record(
      *control.panel, [&control] { control.drawCallback(handleOf(control), control.userData); });
  control.drawing = false;
}

void recordControlDraw(const ControlRecord& control, int32_t mode) {
  append(control.panel,
         [&]() -> DrawCall { return {DrawKind::Control, 0, {control.place, mode}, {}}; });
}

}  // namespace host
