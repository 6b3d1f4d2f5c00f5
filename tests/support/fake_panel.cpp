#include "support/fake_panel.h"

#include <cstring>
#include <stdexcept>

namespace fake {
namespace {

PanelHost* g_current = nullptr;
std::vector<std::string>* g_recording = nullptr;  // the picture being recorded, if any

ControlRecord& record(HostControl* control) { return *reinterpret_cast<ControlRecord*>(control); }
PanelRecord& record(HostPanel* panel) { return *reinterpret_cast<PanelRecord*>(panel); }

bool isSlider(const ControlRecord& c) {
  return c.typeName == "VSlideControl" || c.typeName == "HSlideControl";
}

void record(std::string line) {
  if (g_recording) g_recording->push_back(std::move(line));
}

std::string numbers(std::initializer_list<int32_t> values) {
  std::string out;
  for (int32_t v : values) out += " " + std::to_string(v);
  return out;
}

std::string quoted(const char* text) {
  std::string out = "\"";
  for (const char* c = text; *c; ++c) {
    if (*c == '"' || *c == '\\') out += '\\';
    out += *c;
  }
  return out + "\"";
}

void runDrawCallback(ControlRecord& control) {
  std::vector<std::string> picture;
  std::vector<std::string>* outer = g_recording;
  g_recording = &picture;
  control.drawCallback(&control.table, control.userData);
  g_recording = outer;
  control.picture = std::move(picture);
}

void runPanelDrawCallback(PanelRecord& panel) {
  std::vector<std::string> picture;
  std::vector<std::string>* outer = g_recording;
  g_recording = &picture;
  panel.drawCallback(reinterpret_cast<HostPanel*>(&panel), panel.userData);
  g_recording = outer;
  panel.picture = std::move(picture);
}

void drawControl(HostControl* handle, int32_t mode) {
  ControlRecord& control = record(handle);
  record("control" + numbers({control.number, mode}));
  control.lastDrawMode = mode;
  if (mode == DrawModeGhost) return;
  ++control.redraws;
  if (control.drawCallback) runDrawCallback(control);
}

int32_t getControlTag(HostControl* handle, int32_t tag, ValueCell* cell) {
  const ControlRecord& c = record(handle);
  intptr_t value = 0;
  switch (tag) {
    case ControlX: value = c.x; break;
    case ControlY: value = c.y; break;
    case ControlHeight: value = c.size().height; break;
    case ControlHotX: value = c.x + c.labelWidth(); break;
    case ControlHotY: value = c.y; break;
    case ControlHotWidth: value = c.size().hotWidth; break;
    case ControlHotHeight: value = c.size().hotHeight; break;
    case ControlLabelWidth: value = c.labelWidth(); break;
    case ControlUserData: value = reinterpret_cast<intptr_t>(c.userData); break;
    case ControlPanel: value = reinterpret_cast<intptr_t>(c.panel); break;
    case ControlRangeMax: value = c.rangeMax; break;
    case ControlValue:
      if (cell->kind == ValueKindText) {
        const size_t room = static_cast<size_t>(cell->text.length) - 1;
        const size_t n = c.text.size() < room ? c.text.size() : room;
        std::memcpy(cell->text.buffer, c.text.data(), n);
        cell->text.buffer[n] = '\0';
        return 1;
      }
      value = c.value;
      break;
    default:
      throw std::logic_error("fake panel: get of control tag " + std::to_string(tag));
  }
  cell->integer.value = value;
  return 1;
}

int32_t setControlTag(HostControl* handle, int32_t tag, ValueCell* cell) {
  ControlRecord& c = record(handle);
  const intptr_t value = cell->integer.value;
  switch (tag) {
    case ControlX: c.x = static_cast<int32_t>(value); break;
    case ControlY: c.y = static_cast<int32_t>(value); break;
    case ControlRangeMax: c.rangeMax = static_cast<int32_t>(value); break;
    case ControlUserData: c.userData = reinterpret_cast<void*>(value); break;
    case ControlDrawCallback: c.drawCallback = reinterpret_cast<ControlCallback>(value); break;
    case ControlEventCallback: c.eventCallback = reinterpret_cast<ControlCallback>(value); break;
    case ControlValue:
      if (cell->kind == ValueKindText) {
        c.text.assign(cell->text.buffer, strnlen(cell->text.buffer, cell->text.length));
      } else {
        c.value = value;
      }
      break;
    default:
      throw std::logic_error("fake panel: set of control tag " + std::to_string(tag));
  }
  return 1;
}

HostPanel* createPanel(const char* title, PanelServices*) {
  for (const std::string& refused : g_current->refusePanels) {
    if (refused == title) return nullptr;
  }
  auto panel = std::make_unique<PanelRecord>();
  panel->title = title;
  g_current->panels.push_back(std::move(panel));
  return reinterpret_cast<HostPanel*>(g_current->panels.back().get());
}

void destroyPanel(HostPanel* panel) { record(panel).destroyed = true; }

int32_t openPanel(HostPanel* handle, int32_t) {
  PanelRecord& panel = record(handle);
  if (panel.drawCallback) runPanelDrawCallback(panel);
  for (auto& control : panel.controls) {
    if (control->drawCallback) runDrawCallback(*control);
  }
  return g_current->whileOpen ? g_current->whileOpen(panel) : 0;
}

int32_t getPanelTag(HostPanel* handle, int32_t tag, void* value) {
  if (tag != PanelHeight) throw std::logic_error("fake panel: get of panel tag");
  *static_cast<int32_t*>(value) = record(handle).height;
  return 1;
}

int32_t setPanelTag(HostPanel* handle, int32_t tag, void* value) {
  PanelRecord& panel = record(handle);
  switch (tag) {
    case PanelWidth: panel.width = *static_cast<int32_t*>(value); break;
    case PanelHeight: panel.height = *static_cast<int32_t*>(value); break;
    case PanelUserData: panel.userData = value; break;
    case PanelRaise: ++panel.raises; break;
    case PanelDrawCallback: panel.drawCallback = reinterpret_cast<PanelDrawFunction>(value); break;
    case PanelKeyCallback: panel.keyCallback = reinterpret_cast<PanelKeyFunction>(value); break;
    case PanelMouseButtonCallback:
      panel.mouseButtonCallback = reinterpret_cast<PanelMouseFunction>(value);
      break;
    case PanelMouseMoveCallback:
      panel.mouseMoveCallback = reinterpret_cast<PanelMouseFunction>(value);
      break;
    default: break;
  }
  return 1;
}

HostControl* addControl(HostPanel* handle, const char* typeName,
                        const ControlDescriptor* descriptor, const char* label) {
  for (const std::string& refused : g_current->refuseControls) {
    if (refused == label) return nullptr;
  }
  if (!host::controlTypeNamed(typeName)) return nullptr;
  PanelRecord& panel = record(handle);
  auto control = std::make_unique<ControlRecord>();
  control->table = {drawControl, getControlTag, setControlTag};
  control->panel = &panel;
  control->number = static_cast<int32_t>(panel.controls.size()) + 1;
  control->typeName = typeName;
  control->label = label;
  control->descriptor = *descriptor;
  if (!panel.controls.empty()) {
    const ControlRecord& previous = *panel.controls.back();
    control->y = previous.y + previous.size().height;
  }
  if (isSlider(*control)) control->rangeMax = descriptor->values[2];
  panel.controls.push_back(std::move(control));
  return &panel.controls.back()->table;
}

void drawPoint(HostPanel*, int32_t colour, int32_t x, int32_t y) {
  record("point" + numbers({colour, x, y}));
}
void drawLine(HostPanel*, int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  record("line" + numbers({colour, x1, y1, x2, y2}));
}
void drawBox(HostPanel*, int32_t colour, int32_t x, int32_t y, int32_t w, int32_t h) {
  record("box" + numbers({colour, x, y, w, h}));
}
void drawRGBBox(HostPanel*, int32_t r, int32_t g, int32_t b, int32_t x, int32_t y, int32_t w,
                int32_t h) {
  record("rgbbox" + numbers({r, g, b, x, y, w, h}));
}
int32_t textWidth(HostPanel*, const char* text) { return host::textWidthOf(text); }
void drawText(HostPanel*, const char* text, int32_t colour, int32_t x, int32_t y) {
  record("text" + numbers({colour, x, y}) + " " + quoted(text));
}

void unused() {}

}  // namespace

int32_t ControlRecord::labelWidth() const { return host::labelWidthOf(label); }

host::ControlSize ControlRecord::size() const {
  return host::controlSizeOf(*host::controlTypeNamed(typeName), descriptor);
}

ControlRecord& PanelRecord::labelled(const std::string& wanted) {
  for (auto& control : controls) {
    if (control->label == wanted) return *control;
  }
  throw std::logic_error("fake panel: no control labelled " + wanted);
}

ControlRecord& PanelRecord::at(int32_t number) { return *controls.at(number - 1); }

PanelHost::PanelHost() {
  g_current = this;
  drawing = {drawPoint, unused, drawLine, drawBox, drawRGBBox, unused, textWidth, drawText};
  services.createPanel = createPanel;
  services.destroyPanel = destroyPanel;
  services.openPanel = openPanel;
  services.unused3 = services.unused4 = services.unused5 = unused;
  services.getPanelTag = getPanelTag;
  services.setPanelTag = setPanelTag;
  services.addControl = addControl;
  services.unused9 = unused;
  services.drawing = &drawing;
}

PanelHost::~PanelHost() { g_current = nullptr; }

PanelHost* PanelHost::current() { return g_current; }

void PanelHost::set(ControlRecord& control, intptr_t value) {
  if (isSlider(control)) {
    const int32_t minimum = control.descriptor.values[1];
    value = value < minimum ? minimum : value > control.rangeMax ? control.rangeMax : value;
  }
  if (control.typeName == "BoolButtonControl") value = value != 0;
  control.value = value;
  if (control.eventCallback) control.eventCallback(&control.table, control.userData);
}

void PanelHost::key(PanelRecord& panel, int32_t code) {
  if (panel.keyCallback) panel.keyCallback(reinterpret_cast<HostPanel*>(&panel), panel.userData, code);
}

void PanelHost::mouse(PanelRecord& panel, int32_t flags, int32_t x, int32_t y) {
  if (panel.mouseButtonCallback) {
    panel.mouseButtonCallback(reinterpret_cast<HostPanel*>(&panel), panel.userData, flags, x, y);
  }
}

void PanelHost::move(PanelRecord& panel, int32_t x, int32_t y) {
  if (panel.mouseMoveCallback) {
    panel.mouseMoveCallback(reinterpret_cast<HostPanel*>(&panel), panel.userData, 0, x, y);
  }
}

void PanelHost::setText(ControlRecord& control, const std::string& text) {
  control.text = text;
  if (control.eventCallback) control.eventCallback(&control.table, control.userData);
}

void PanelHost::press(ControlRecord& control) {
  if (control.typeName == "BoolButtonControl") control.value = !control.value;
  if (control.eventCallback) control.eventCallback(&control.table, control.userData);
}

}  // namespace fake
