// The main panel: built, wired and opened once per run; closed with OK it hands the save path
// on to the scene writer.
#include "state/host_boundary.h"
#include "state/report.h"
#include "panel/main_panel.h"
#include "edit/selection.h"
#include "hostapi/value_cells.h"
#include "panel/key_input.h"
#include "panel/main_panel_controls.h"
#include "panel/main_panel_layout.h"
#include "panel/mouse_input.h"

namespace {

// The sliders start at 0, and the rows and names drawn follow them: the panel may open again
// after a save that did not happen, when the user had scrolled them.
void startFromTheTop(EditorState& state) {
  state.panel.firstRow = 0;
  state.panel.nameScroll = 0;
}

// The mode buttons show the mode in force; in MULTI mode Cut, Copy and Motion Panel, which act
// on one item, are ghosted, as the switch to MULTI leaves them.
void setInitialValues(EditorState& state) {
  const bool multi = state.scene.selectionMode == SelectionMulti;
  setControlInteger(state.panel.oneButton, ControlValue, multi ? 0 : 1);
  setControlInteger(state.panel.multiButton, ControlValue, multi ? 1 : 0);
  if (multi) drawOneItemButtons(state, DrawModeGhost);
  setControlText(state.panel.saveFileControl, ControlValue, state.scene.savePath, kPathSize);
}

}  // namespace

int32_t openMainPanel(EditorState& state) {
  PanelServices& services = *state.panels;
  HostPanel* panel = services.createPanel(kPanelTitle, &services);
  if (!panel) {
    reportError(state, kMsgPanelFailed);
    return 0;
  }
  startFromTheTop(state);
  MainPanelControls controls{};
  if (!addMainControls(state, panel, controls)) {
    services.destroyPanel(panel);
    reportError(state, kMsgPanelFailed);
    return 0;
  }
  placeMainControls(services, panel, controls);
  wireMainControls(state, controls);
  services.setPanelTag(panel, PanelUserData, &state);
  // Nothing thrown in a callback may reach the host's event loop.
  services.setPanelTag(panel, PanelKeyCallback, reinterpret_cast<void*>(guardedCallback<onKey>));
  services.setPanelTag(panel, PanelMouseButtonCallback,
                       reinterpret_cast<void*>(guardedCallback<onMouseButton>));
  services.setPanelTag(panel, PanelMouseMoveCallback,
                       reinterpret_cast<void*>(guardedCallback<onMouseMove>));
  keepMainControls(state, panel, controls);
  setInitialValues(state);

  const bool closedWithOk = services.openPanel(panel, KL_OPEN_MAIN) != 0;
  if (closedWithOk)
    getControlText(state.panel.saveFileControl, ControlValue, state.scene.savePath, kPathSize);
  services.destroyPanel(panel);
  state.panel.mainPanel = nullptr;
  return closedWithOk ? 1 : 0;
}
