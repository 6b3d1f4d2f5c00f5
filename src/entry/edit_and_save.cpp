#include "entry/stages.h"

#include "state/key_index.h"

int32_t editAndSaveScene(EditorState& state) {
  for (;;) {
    if (openMainPanel(state) == 0) return 0;
    // A file that was written stays the run's result, loaded or not: its edits are in it.
    // When nothing was written the edits live only in memory, so the panel comes back.
    const SaveOutcome outcome = saveEditedScene(state);
    if (outcome != SceneNotWritten) return outcome == SceneSaved ? 1 : 0;
    state.mouseFlags = 0;  // a band or a key drag that the closing cut short does not go on
    // Nothing that saw the keys before the save may be trusted by the panel opened again.
    dropKeyIndex(state);
    forgetBandMarks(state);
  }
}
