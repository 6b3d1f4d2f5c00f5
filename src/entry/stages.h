// The four stages of a run, in their order, and the teardown. Each stage returns a flag whose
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

using Stage = int32_t (*)(EditorState& state);

// The stages of a run in their order.
inline constexpr Stage kRunStages[] = {askSceneFile, readScene, openMainPanel, writeScene};

// Runs `stages` in order, each only when the low 16 bits of the one before it were nonzero.
void runStages(EditorState& state, std::span<const Stage> stages);
