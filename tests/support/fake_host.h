// A small in-process host for the module's tests: it records what the module asks of it and
// answers from plain data that a test sets up.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "state/editor_state.h"
#include "hostapi/envelope_handler.h"
#include "hostapi/host_services.h"
#include "hostapi/panel_services.h"

namespace fake {

struct Message {
  std::string first;
  std::string second;  // "" when there was none
  bool hasSecond = false;
};

struct HostItem {
  ItemId id;
  int32_t type;  // ItemType
  ItemId parent;
  ItemId boneOf;  // for bones: the object they belong to
  std::string name;
};

// One fake host at a time: its tables route to the current instance.
class Host {
 public:
  Host();
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  InfoMessages messages{};
  LayoutFunctions layout{};
  ItemInfo itemInfo{};
  EnvelopeHandler envelopes{};
  PanelServices panels{};

  std::vector<Message> shown;
  // Globals: globalLookup offers the four global tables above by name, except the omitted
  // ones, and records every name asked for. `offeredPanels` is the panel services table it
  // offers: a test that runs panels points it at a fake::PanelHost's services.
  std::set<std::string> omittedGlobals;
  std::vector<std::string> lookedUp;
  PanelServices* offeredPanels = &panels;
  static void* globalLookup(const char* name, int32_t use);

  std::vector<std::string> loadedScenes;  // paths given to loadScene, in order
  int32_t loadResult = 1;
  std::vector<HostItem> items;          // in the host's walk order within each kind
  long long newMotionCalls = 0;
  long long refuseMotionCall = 0;       // the N-th newMotion gives null (0: never)
  std::vector<const Motion*> freedMotions;  // in order; null entries count too
  long long liveMotions = 0;

  // An EditorState wired to this host's tables with the entry function's initial values.
  EditorState makeState() const;

  static Host* current();
};

}  // namespace fake
