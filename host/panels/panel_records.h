// The host's own records behind the panel and control handles that the module holds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hostapi/panel_services.h"
#include "pictures/picture.h"

namespace host {

enum class ControlType { Canvas, Button, BoolButton, VSlide, HSlide, File, Num, Float, Bool };

// How a control's value is kept: buttons and the canvas hold none.
enum class ValueForm { None, Text, Integer, Float };

struct ControlRecord;

// What the module's control pointer points at: the three-slot table first, then the way back
// to the host's record. Kept plain so that the pointer conversion is well defined.
struct ControlHandle {
  HostControl table;
  ControlRecord* record;
};

struct ControlRecord {
  ControlHandle handle{};
  HostPanel* panel = nullptr;
  int place = 0;  // 1-based order of creation within the panel
  ControlType type = ControlType::Button;
  std::string label;
  ControlDescriptor descriptor{};  // as the module gave it
  int32_t x = 0;
  int32_t y = 0;
  int32_t hotWidth = 0;
  int32_t hotHeight = 0;
  int32_t height = 0;
  long long integer = 0;
  double number = 0.0;
  std::string text;
  int32_t rangeMin = 0;  // sliders only
  int32_t rangeMax = 0;
  bool ghosted = false;
  bool focus = false;
  bool drawing = false;  // its draw callback is running
  ControlCallback drawCallback = nullptr;
  ControlCallback eventCallback = nullptr;
  void* userData = nullptr;
  std::optional<Picture> picture;  // the last complete one
};

// The handle the module holds for a control, and the record behind a handle.
inline HostControl* handleOf(ControlRecord& control) { return &control.handle.table; }
inline ControlRecord& recordOf(HostControl* control) {
  return *reinterpret_cast<ControlHandle*>(control)->record;
}

}  // namespace host

struct HostPanel {
  std::string title;
  PanelServices* services = nullptr;
  std::vector<std::unique_ptr<host::ControlRecord>> controls;
  std::optional<int32_t> width;  // set by the module; otherwise the natural size
  std::optional<int32_t> height;
  PanelDrawFunction drawCallback = nullptr;
  PanelKeyFunction keyCallback = nullptr;
  PanelMouseFunction mouseButtonCallback = nullptr;
  PanelMouseFunction mouseMoveCallback = nullptr;
  void* userData = nullptr;
  bool open = false;
  std::optional<bool> closeAsked;        // the host's own callback closes it: true for ok
  bool drawing = false;                  // its draw callback is running
  int uses = 0;                          // open or being drawn: see PanelUse
  bool releaseWhenUnused = false;        // destroyPanel came while it was in use
  std::optional<host::Picture> picture;  // the last complete one of its own draw callback
};
