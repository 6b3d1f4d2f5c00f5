// The first stage: a small panel in which the user confirms or picks the source scene file.
#include "state/report.h"
#include "entry/stages.h"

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

  ValueCell cell{};
  cell.text = TextValue{ValueKindText, state.scenePath, kPathSize};
  file->setControlTag(file, ControlValue, &cell);
  if (!panels.openPanel(panel, KL_OPEN_DIALOG)) {
    panels.destroyPanel(panel);
    return 0;
  }
  file->getControlTag(file, ControlValue, &cell);
  state.scenePath[kPathSize - 1] = '\0';  // even a host that fills the whole buffer leaves a path
  panels.destroyPanel(panel);
  // The path is not tested here: an empty or unusable one fails in the reader.
  return 1;
}
