#include "entry/server_entry.h"

#include "state/editor_state.h"
#include "state/report.h"
#include "entry/settings.h"
#include "entry/stages.h"

int32_t serverEntry(int32_t version, GlobalLookup globalLookup, void* localTable, void*) {
  if (version != KL_HOST_INTERFACE_VERSION) return ServerWrongVersion;

  // All four are looked up before any is tested.
  auto* messages = static_cast<InfoMessages*>(globalLookup(KL_GLOBAL_INFO_MESSAGES, 0));
  auto* panels = static_cast<PanelServices*>(globalLookup(KL_GLOBAL_PANEL_SERVICES, 0));
  auto* itemInfo = static_cast<ItemInfo*>(globalLookup(KL_GLOBAL_ITEM_INFO, 0));
  auto* envelopes = static_cast<EnvelopeHandler*>(globalLookup(KL_GLOBAL_ENVELOPE_HANDLER, 0));
  if (!messages) return ServerMissingService;  // nothing can be shown
  if (!panels || !itemInfo) {
    messages->showError(kMsgBadGlobal, nullptr);
    return ServerMissingService;
  }
  if (!envelopes) {
    messages->showError(kMsgNoEnvelopes, kMsgNoEnvelopesHint);
    return ServerMissingService;
  }

  // The reader and the writer reach loadScene through the panel services' user data.
  panels->globalLookup = globalLookup;
  panels->userData = localTable;

  EditorState state;
  initEditorState(state);
  state.messages = messages;
  state.panels = panels;
  state.itemInfo = itemInfo;
  state.envelopes = envelopes;

  if (locateSettings(state.settingsPath, kSettingsFileName) == SettingsFound) loadSettings(state);
  runStages(state, kRunStages);
  // The paths are remembered whatever the stages gave, before the teardown clears them.
  if (state.settingsPath[0]) saveSettings(state);
  tearDown(state);
  return ServerRan;
}
