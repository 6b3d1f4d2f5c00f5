#include "entry/server_entry.h"

#include "entry/settings.h"
#include "entry/stages.h"
#include "state/editor_state.h"
#include "state/host_boundary.h"
#include "state/report.h"

// Nothing in here throws before the state exists: the lookups and checks call only the host.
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

  // A settings file that cannot be located or read leaves the paths empty and does not stop the
  // run; memory running out on the way is still told (by the guard).
  runGuarded(&state, [&] {
    if (locateSettings(state.scene.settingsPath, kSettingsFileName) == SettingsFound)
      loadSettings(state);
  });
  // A failure inside a stage (memory ran out) ends the run there, as a failed stage does: the
  // guard has reported it, and the settings write and the teardown still follow.
  runGuarded(&state, [&] { runStages(state, kRunStages); });
  // The paths are remembered whatever the stages gave, before the teardown clears them.
  runGuarded(&state, [&] {
    if (state.scene.settingsPath[0]) saveSettings(state);
  });
  tearDown(state);  // releases with free and the handler only: it cannot throw
  return ServerRan;
}
