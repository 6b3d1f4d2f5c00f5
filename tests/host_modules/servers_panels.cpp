// A server with nested panels: "Outer" has a button that opens "Inner". How each panel closed
// is shown as a message, so a script can check it and the transcript shows the order.
#include "hostapi/host_services.h"
#include "hostapi/panel_services.h"
#include "test_module.h"

namespace {

PanelServices* panels = nullptr;
InfoMessages* messages = nullptr;

void openInner(HostControl*, void*) {
  HostPanel* inner = panels->createPanel("Inner", panels);
  if (inner == nullptr) return;
  const int32_t closedOk = panels->openPanel(inner, KL_OPEN_DIALOG);
  messages->showError("inner", closedOk != 0 ? "ok" : "cancel");
  panels->destroyPanel(inner);
}

int32_t run(int32_t, GlobalLookup lookup, void*, void*) {
  messages = static_cast<InfoMessages*>(lookup(KL_GLOBAL_INFO_MESSAGES, 0));
  panels = static_cast<PanelServices*>(lookup(KL_GLOBAL_PANEL_SERVICES, 0));
  if (messages == nullptr || panels == nullptr) return 2;
  HostPanel* outer = panels->createPanel("Outer", panels);
  if (outer == nullptr) return 0;
  const ControlDescriptor button = {DescriptorSized, {102, 0, 0}};
  HostControl* control = panels->addControl(outer, "ButtonControl", &button, "Open Inner");
  if (control != nullptr) {
    ValueCell callback{};
    callback.integer.kind = ValueKindInteger;
    callback.integer.value = reinterpret_cast<intptr_t>(&openInner);
    control->setControlTag(control, ControlEventCallback, &callback);
  }
  const int32_t closedOk = panels->openPanel(outer, KL_OPEN_DIALOG);
  messages->showError("outer", closedOk != 0 ? "ok" : "cancel");
  panels->destroyPanel(outer);
  return 0;
}

}  // namespace

extern "C" const ServerRecord testServers[] = {
    {"LayoutGeneric", "Panels", &run},
    {nullptr, nullptr, nullptr},
};
