// The first stage: a small panel in which the user confirms or picks the source scene file.
#include "state/report.h"
#include "entry/stages.h"
#include "hostapi/value_cells.h"

int32_t askSceneFile(EditorState& state) {
  PanelServices& panels = *state.panels;
  HostPanel* panel = panels.createPanel(kPanelTitle, &panels);
  // Without the panel the run goes on with the remembered path.
  if (!panel) return 1;

  const ControlDescriptor descriptor{DescriptorText, {64, 0, 0}};
  HostControl* file = panels.addControl(panel, "FileControl", &descriptor, "Original Scene File");
  if (!file) {
    panels.destroyPanel(panel);
    reportError(state, kMsgPanelFailed);
    return 0;
  }

  setControlText(file, ControlValue, state.scene.scenePath, kPathSize);
  if (!panels.openPanel(panel, KL_OPEN_DIALOG)) {
    panels.destroyPanel(panel);
    return 0;
  }
  // Even a host that fills the whole buffer leaves a terminated path.
  getControlText(file, ControlValue, state.scene.scenePath, kPathSize);
  panels.destroyPanel(panel);
  // The path is not tested here: an empty or unusable one fails in the reader.
  return 1;
}
