// The scene writer: the last stage of a run.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// What became of a save. Every outcome but a saved scene has been reported to the user.
enum SaveOutcome : int32_t {
  SceneNotWritten,  // nothing was written: no save path, the path, the file or the source refused
  SceneSaved,       // written, and the host has loaded it
  SceneNotLoaded,   // written, but the host could not load the new file
};

// Writes the edited scene to `savePath` (a copy of the source with the frame range and every
// motion block replaced) and has the host load it.
SaveOutcome saveEditedScene(EditorState& state);
