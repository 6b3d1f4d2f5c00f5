// The stages of a run, in their order, and the teardown. Each stage returns a flag whose
// low 16 bits say whether the run goes on.
#pragma once

#include <cstdint>
#include <span>

#include "panel/main_panel.h"
#include "scene/scene_reader.h"
#include "scene/scene_writer.h"
#include "state/editor_state.h"

int32_t askSceneFile(EditorState& state);  // entry/scene_file_panel.cpp
void tearDown(EditorState& state);         // entry/teardown.cpp

// The main panel and the save after it (entry/edit_and_save.cpp): the panel, closed with OK,
// hands the save path to the writer. A save that writes nothing (no path, the source's own
// name, a file that cannot be made or written) opens the panel again with every edit as it
// was, until a save is written or the panel is cancelled. Nonzero when the scene was saved and
// loaded.
int32_t editAndSaveScene(EditorState& state);

using Stage = int32_t (*)(EditorState& state);

// The stages of a run in their order.
inline constexpr Stage kRunStages[] = {askSceneFile, readScene, editAndSaveScene};

// Runs `stages` in order, each only when the low 16 bits of the one before it were nonzero.
void runStages(EditorState& state, std::span<const Stage> stages);
