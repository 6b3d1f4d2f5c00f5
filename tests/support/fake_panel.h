// An in-process stand-in for "LWPanelServices": real panel and control records with the
// stand-in host's fixed metrics, value cells, event and draw callbacks, and pictures recorded
// one drawing call a line, as keyloom-host's `dump` writes them.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hostapi/panel_services.h"
#include "panels/control_metrics.h"

namespace fake {

struct PanelRecord;

struct ControlRecord {
  HostControl table;  // first, so that the handle the module holds is the record
  PanelRecord* panel = nullptr;
  int32_t number = 0;  // place in the order of creation, from 1
  std::string typeName;
  std::string label;
  ControlDescriptor descriptor{};
  int32_t x = 10;
  int32_t y = 10;
  intptr_t value = 0;
  std::string text;
  int32_t rangeMax = 0;
  ControlCallback drawCallback = nullptr;
  ControlCallback eventCallback = nullptr;
  void* userData = nullptr;
  int redraws = 0;                   // drawControl calls with mode 1 or 3
  int32_t lastDrawMode = 0;          // of the last drawControl call
  std::vector<std::string> picture;  // the last complete picture of the draw callback

  int32_t labelWidth() const;
  host::ControlSize size() const;  // the stand-in host's fixed metrics
};

struct PanelRecord {
  std::string title;
  std::vector<std::unique_ptr<ControlRecord>> controls;
  void* userData = nullptr;
  int32_t width = 0;  // as set by the module
  int32_t height = 0;
  bool destroyed = false;
  int raises = 0;  // PanelRaise requests
  PanelDrawFunction drawCallback = nullptr;
  PanelKeyFunction keyCallback = nullptr;
  PanelMouseFunction mouseButtonCallback = nullptr;
  PanelMouseFunction mouseMoveCallback = nullptr;
  std::vector<std::string> picture;  // the last complete picture of its own draw callback

  ControlRecord& labelled(const std::string& label);  // the first control with that label
  ControlRecord& at(int32_t number);                   // by place, from 1
};

// One at a time: the service tables route to the current instance.
class PanelHost {
 public:
  PanelHost();
  ~PanelHost();
  PanelHost(const PanelHost&) = delete;
  PanelHost& operator=(const PanelHost&) = delete;

  PanelServices services{};
  DrawFunctions drawing{};
  std::vector<std::unique_ptr<PanelRecord>> panels;  // every panel made, kept after destroy
  std::vector<std::string> refusePanels;             // titles for which createPanel gives null
  std::vector<std::string> refuseControls;           // labels for which addControl gives null
  // Plays the user while a panel is open; its result is openPanel's (nonzero: OK).
  std::function<int32_t(PanelRecord&)> whileOpen;

  // What a user does: a slider or button value, with the control's event callback after it.
  static void set(ControlRecord& control, intptr_t value);
  static void setText(ControlRecord& control, const std::string& text);
  static void press(ControlRecord& control);
  // What a user does on the panel itself: through its key and mouse callbacks, when it has them.
  static void key(PanelRecord& panel, int32_t code);
  static void mouse(PanelRecord& panel, int32_t flags, int32_t x, int32_t y);  // press, release
  static void move(PanelRecord& panel, int32_t x, int32_t y);

  static PanelHost* current();
};

}  // namespace fake
