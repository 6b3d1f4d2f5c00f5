// A small in-process host for the module's tests: it records what the module asks of it and
// answers from plain data that a test sets up.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "entry/editor_state.h"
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

struct Panel;

// A control as the fake host keeps it. `table` is the handle the module holds.
struct Control {
  HostControl table{};
  Panel* panel = nullptr;
  std::string type;
  std::string label;
  ControlDescriptor descriptor{};
  std::string text;      // value of a text control
  intptr_t integer = 0;  // value of an integer control
  double number = 0;     // value of a float control
  std::map<int32_t, intptr_t> tags;  // every other tag, as last set
};

struct Panel {
  std::string title;
  std::vector<std::unique_ptr<Control>> controls;
  std::map<int32_t, intptr_t> tags;  // sizes as integers, other tags as the value given
  std::vector<int32_t> openFlags;    // one entry per openPanel call
  bool destroyed = false;

  Control* control(const std::string& label);  // null if there is none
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
  // Globals: globalLookup offers the four global tables above by name, except the omitted ones, and
  // records every name asked for.
  std::set<std::string> omittedGlobals;
  std::vector<std::string> lookedUp;
  static void* globalLookup(const char* name, int32_t use);

  // Panels, kept after destroyPanel (marked destroyed) so that a test can look at them.
  std::vector<std::unique_ptr<Panel>> panelsMade;
  std::set<std::string> refusedPanels;    // createPanel gives null for these titles
  std::set<std::string> refusedControls;  // addControl gives null for these labels
  // What happens while a panel is open: the user's actions; the result is openPanel's
  // (nonzero: OK). Without it every panel is cancelled.
  std::function<int32_t(Panel&)> onOpen;
  Panel* lastPanel() const;  // the panel created last, or null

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
