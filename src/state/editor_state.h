// The one record that every operation of a run works on.
#pragma once

#include <cstdint>

#include "hostapi/envelope_handler.h"
#include "hostapi/host_services.h"
#include "hostapi/panel_services.h"
#include "state/main_panel_state.h"
#include "state/scene_document.h"

// What the host hands back as user data: the host's services and the two records with owners,
// the scene document (`scene`), which src/scene and src/edit work on, and the main panel's own
// record (`panel`), which src/panel owns. Both are defined in src/state, below the layers that
// use them, so that the panel may read the document and never the other way round.
struct EditorState {
  InfoMessages* messages;
  PanelServices* panels;
  ItemInfo* itemInfo;
  EnvelopeHandler* envelopes;
  SceneDocument scene;
  MainPanelState panel;
};

// Fills `state` with the values a run starts from: all fields 0 or null, the view at
// 60 frames, one tick a frame, one selected item, zoom steps of 10, the history's limits. The
// services are the caller's to set.
void initEditorState(EditorState& state);

// Has the host load the scene file at `path` (the Layout function table that the entry
// function was given rides in the panel services' user-data slot). The host's result: 0 failed.
int32_t loadSceneInHost(const EditorState& state, const char* path);
