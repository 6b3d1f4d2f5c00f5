#include "session_run.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <system_error>

#include "editor_invariants.h"
#include "entry/server_entry.h"
#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "envelope/motion_store.h"
#include "faults/fault_plan.h"
#include "globals/global_lookup.h"
#include "panels/panel_driver.h"
#include "panels/panel_query.h"
#include "panels/panel_table.h"
#include "scene/scene_items.h"
#include "script/panel_commands.h"
#include "script/script_lexer.h"
#include "script/script_session.h"
#include "transcript/transcript.h"

namespace fs = std::filesystem;

namespace session {
namespace {

// openPanel compares panel titles with this; while such a panel is open, checkState leaves out the
// user-data slot.
constexpr const char* kShortcutsTitle = "Keyboard Shortcuts";

// What one motion held, in the terms the saved scene keeps.
struct HeldKey {
  int32_t frame;
  int32_t linear;
  // Two motions with equal channel counts have equally long lists here, which compareScenes relies
  // on when it indexes both with one counter.
  std::vector<double> numbers;  // channel values, then tension, continuity, bias
};

struct HeldMotion {
  int32_t itemType;
  int32_t channelCount;
  int32_t endBehavior;
  std::vector<HeldKey> keys;
};

// Holds one motion per track, envelopes included, in track order.
struct HeldScene {
  int32_t firstFrame = 0;
  int32_t lastFrame = 0;
  std::vector<HeldMotion> motions;
};

// The buffer fits every finite double: the largest has 309 digits before the point, and sign,
// point, six decimals and the terminator bring that to 318.
std::string sixDecimals(double value) {
  char text[512];
  std::snprintf(text, sizeof text, "%f", value);
  return text;
}

// Copies the values out of the key lists, so the result stays usable after the motions are freed.
// Each track must have a motion.
HeldScene holdScene(const EditorState& state) {
  HeldScene held;
  held.firstFrame = state.scene.firstFrame;
  held.lastFrame = state.scene.lastFrame;
  for (int32_t i = 0; i < state.scene.trackCount; ++i) {
    const Motion& motion = *state.scene.items[i].motion;
    HeldMotion out{state.scene.items[i].itemType, motion.channelCount, motion.endBehavior, {}};
    for (const MotionKey* key = motion.firstKey; key; key = key->next) {
      HeldKey kept{key->frame, key->linear, {}};
      // The clamp keeps the copy inside the key's array whatever the count says. It stops short of
      // values[channelCount], the mark, so marks take no part in the comparison: with 9 channels,
      // values 0 to 8 are copied and the list ends up with 12 numbers.
      kept.numbers.assign(key->values, key->values + std::clamp(motion.channelCount, 0, KL_MAX_CHANNELS));
      kept.numbers.push_back(key->tension);
      kept.numbers.push_back(key->continuity);
      kept.numbers.push_back(key->bias);
      out.keys.push_back(std::move(kept));
    }
    held.motions.push_back(std::move(out));
  }
  return held;
}

// The first difference between what the panel held and what the saved scene gives, or "".
std::string compareScenes(const HeldScene& held, const HeldScene& saved) {
  if (held.firstFrame != saved.firstFrame || held.lastFrame != saved.lastFrame)
    return "the saved frame range differs from the one held";
  // Equal sizes are settled first, here and for the keys below, because the loops index both sides
  // with the same counter.
  if (held.motions.size() != saved.motions.size())
    return "the saved scene has " + std::to_string(saved.motions.size()) + " motions, the panel held " +
           std::to_string(held.motions.size());
  for (size_t i = 0; i < held.motions.size(); ++i) {
    const HeldMotion& a = held.motions[i];
    const HeldMotion& b = saved.motions[i];
    const std::string who = "saved item " + std::to_string(i) + ": ";
    if (a.itemType != b.itemType) return who + "another item kind";
    if (a.channelCount != b.channelCount)
      return who + std::to_string(b.channelCount) + " channels, held " + std::to_string(a.channelCount);
    if (a.endBehavior != b.endBehavior) return who + "another end behaviour";
    if (a.keys.size() != b.keys.size())
      return who + std::to_string(b.keys.size()) + " keys, held " + std::to_string(a.keys.size());
    for (size_t k = 0; k < a.keys.size(); ++k) {
      const HeldKey& x = a.keys[k];
      const HeldKey& y = b.keys[k];
      const std::string key = who + "key " + std::to_string(k) + ": ";
      if (x.frame != y.frame)
        return key + "frame " + std::to_string(y.frame) + ", held " + std::to_string(x.frame);
      if (x.linear != y.linear) return key + "another linear flag";
      // The scene keeps six decimals ("%f"): the values agree when they print alike.
      for (size_t n = 0; n < x.numbers.size(); ++n) {
        if (x.numbers[n] == y.numbers[n]) continue;  // the same number prints alike
        // For example, 1.23456789 held and 1.234568 read back both print as 1.234568 and pass,
        // while 1.234561 read back is reported.
        const std::string held = sixDecimals(x.numbers[n]);
        const std::string read = sixDecimals(y.numbers[n]);
        if (held != read) return key + "value " + read + ", held " + held;
      }
    }
  }
  return "";
}

// Reads in binary, so that the source scene can be compared byte for byte. A file that cannot be
// opened gives nullopt, an empty one gives "".
std::optional<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// ---- the run being watched: the service tables below route to it ----

struct PanelHooks {
  // The module's own callbacks, null where it set none; the host is given the wrappers below in
  // their place.
  PanelDrawFunction draw = nullptr;
  PanelKeyFunction key = nullptr;
  PanelMouseFunction button = nullptr;
  PanelMouseFunction move = nullptr;
  // Both lists grow together in addControl, one entry per control in the order added. destroyPanel
  // uses the controls to drop their callbacks, and the labels are handed to the setup's answers.
  std::vector<HostControl*> controls;
  std::vector<std::string> labels;
};

// All that the wrappers share during one run. The module is given pointers to `panels` and
// `envelopes` inside it, so it must stay at its address until the server entry has returned and
// the saved scene has been read back.
struct Watch {
  const SessionSetup* setup = nullptr;
  SessionReport* report = nullptr;
  // The untouched copy, through which the wrappers reach the host; `panels` is the one the module
  // sees. The envelope tables are paired the same way.
  PanelServices hostPanels{};
  PanelServices panels{};
  EnvelopeHandler hostEnvelopes{};
  EnvelopeHandler envelopes{};
  // One slot for all controls: addControl stores here the function it found in the latest control.
  int32_t (*hostSetControlTag)(HostControl*, int32_t, ValueCell*) = nullptr;
  std::map<HostPanel*, PanelHooks> hooks;
  // The module's callbacks by control, since a control callback is told only its control and the
  // user data.
  std::map<HostControl*, ControlCallback> events;
  std::map<HostControl*, ControlCallback> draws;
  EditorState* state = nullptr;  // while the main panel is open
  HostPanel* mainPanel = nullptr;
  int shortcutsOpen = 0;
  int64_t liveMotions = 0;
  // Set only when the main panel closes with OK; without it there is no key count and no
  // comparison with the saved file.
  std::optional<HeldScene> held;
  bool keyDragging = false;  // a key drag was in progress after the last action
};

// The service tables hold plain function pointers with no room for a context, so the wrappers find
// their run here. It is set only while runSession works.
Watch* g_watch = nullptr;

// Records first, then tells the setup's listener, so the report already holds the finding if the
// listener does not return.
void finding(const std::string& what) {
  g_watch->report->findings.push_back(what);
  if (g_watch->setup->onFinding) g_watch->setup->onFinding(what);
}

// The walk has no bound of its own: checkState calls it only after the invariants have held, which
// rules out a list that loops.
int64_t countKeys(const MotionKey* key) {
  int64_t count = 0;
  for (; key; key = key->next) ++count;
  return count;
}

void checkState(const std::string& when) {
  const EditorState& state = *g_watch->state;
  // A null table makes the invariants skip the user-data slot, which a shortcuts panel borrows
  // while it is open.
  const void* table = g_watch->shortcutsOpen > 0 ? nullptr : host::layoutFunctionTable();
  const std::string broken = invariants::brokenInvariants(state, table);
  if (!broken.empty()) {
    finding(when + ":\n" + broken);
    // The sums below follow every track's motion, which is certain to exist only when nothing was
    // broken. The peaks therefore come from sound states alone.
    return;
  }
  int64_t held = 0;
  for (int32_t i = 0; i < state.scene.trackCount; ++i)
    held += state.scene.items[i].motion->keyCount;
  SessionReport& report = *g_watch->report;
  report.peakHeldKeys = std::max(report.peakHeldKeys, held);
  report.clipboardKeys = std::max(report.clipboardKeys, countKeys(state.scene.clipboard));
}

// Counts an action only while the main panel is open and only when the callback carried the editor
// state as its user data; callbacks of panels with other user data pass uncounted.
void afterAction(void* userData, const char* what) {
  if (!g_watch->state || userData != g_watch->state) return;
  const int64_t action = ++g_watch->report->actions;
  const bool dragging = g_watch->state->panel.mouseFlags & KeyDragStarted;
  // Counts the change from no drag to drag, so a drag that lasts over twenty mouse moves adds one.
  if (dragging && !g_watch->keyDragging) ++g_watch->report->keyDragsStarted;
  g_watch->keyDragging = dragging;
  // With checkEvery 10 the state is checked after actions 10, 20 and so on; 0 or less checks after
  // each one. The setup's own hook below runs after every action regardless.
  if (action % std::max<int64_t>(g_watch->setup->checkEvery, 1) == 0)
    checkState("after action " + std::to_string(action) + " (" + what + ")");
  if (g_watch->setup->afterEachAction) g_watch->setup->afterEachAction(*g_watch->state, action);
}

// Runs one of the module's callbacks. A real host knows nothing of C++ exceptions: one that
// leaves the module is a finding (and goes on unwinding, as it would have).
template <typename Call>
void callModule(const char* what, Call&& call) {
  try {
    call();
  } catch (...) {
    finding(std::string("an exception left the module's ") + what + " callback");
    throw;
  }
}

// An unknown panel gets an empty entry, and runSession reports entries left at the end as panels
// never destroyed. Call it only for panels that are still alive.
PanelHooks& hooksOf(HostPanel* panel) { return g_watch->hooks[panel]; }

// Drawing is no user action, so neither this nor onControlDraw goes on to afterAction.
void onPanelDraw(HostPanel* panel, void* userData) {
  if (PanelDrawFunction original = hooksOf(panel).draw)
    callModule("panel draw", [&] { original(panel, userData); });
}

// The module's function is copied out before the call, so the call does not depend on the panel's
// entry surviving it. The check comes afterwards and sees the state the key left behind; the mouse
// wrappers work alike.
void onKey(HostPanel* panel, void* userData, int32_t key) {
  if (PanelKeyFunction original = hooksOf(panel).key)
    callModule("key", [&] { original(panel, userData, key); });
  afterAction(userData, "key");
}

void onMouseButton(HostPanel* panel, void* userData, int32_t flags, int32_t x, int32_t y) {
  if (PanelMouseFunction original = hooksOf(panel).button)
    callModule("mouse button", [&] { original(panel, userData, flags, x, y); });
  afterAction(userData, "mouse button");
}

void onMouseMove(HostPanel* panel, void* userData, int32_t flags, int32_t x, int32_t y) {
  if (PanelMouseFunction original = hooksOf(panel).move)
    callModule("mouse move", [&] { original(panel, userData, flags, x, y); });
  afterAction(userData, "mouse move");
}

void onControlEvent(HostControl* control, void* userData) {
  const auto found = g_watch->events.find(control);
  if (found != g_watch->events.end() && found->second)
    callModule("control event", [&] { found->second(control, userData); });
  afterAction(userData, "control event");
}

void onControlDraw(HostControl* control, void* userData) {
  const auto found = g_watch->draws.find(control);
  if (found != g_watch->draws.end() && found->second)
    callModule("control draw", [&] { found->second(control, userData); });
}

// The module's event and draw callbacks reach the host through the watch's own.
int32_t setControlTag(HostControl* control, int32_t tag, ValueCell* cell) {
  const bool event = tag == ControlEventCallback;
  if ((event || tag == ControlDrawCallback) && cell) {
    // The wrapper's address goes into a copy, which leaves the module's cell as it was.
    ValueCell wrapped = *cell;
    (event ? g_watch->events : g_watch->draws)[control] =
        reinterpret_cast<ControlCallback>(cell->integer.value);
    // A zero callback is passed on as zero, so that clearing a callback also clears it in the
    // host.
    if (cell->integer.value)
      wrapped.integer.value = reinterpret_cast<intptr_t>(event ? &onControlEvent : &onControlDraw);
    return g_watch->hostSetControlTag(control, tag, &wrapped);
  }
  return g_watch->hostSetControlTag(control, tag, cell);
}

HostPanel* createPanel(const char* title, PanelServices* services) {
  HostPanel* panel = g_watch->hostPanels.createPanel(title, services);
  // A refused panel is not entered, so it cannot count later as one never destroyed.
  if (panel) g_watch->hooks[panel] = PanelHooks{};
  return panel;
}

// The entries go before the host destroys the panel, so a later panel or control at the same
// address does not inherit old callbacks.
void destroyPanel(HostPanel* panel) {
  const auto found = g_watch->hooks.find(panel);
  if (found != g_watch->hooks.end()) {
    for (HostControl* control : found->second.controls) {
      g_watch->events.erase(control);
      g_watch->draws.erase(control);
    }
    g_watch->hooks.erase(found);
  }
  g_watch->hostPanels.destroyPanel(panel);
}

HostControl* addControl(HostPanel* panel, const char* typeName, const ControlDescriptor* descriptor,
                        const char* label) {
  HostControl* control = g_watch->hostPanels.addControl(panel, typeName, descriptor, label);
  if (!control) return nullptr;
  // Each control record carries its own setControlTag. The host's is saved before it is replaced,
  // so that the wrapper can still reach it.
  g_watch->hostSetControlTag = control->setControlTag;
  control->setControlTag = setControlTag;
  PanelHooks& hooks = hooksOf(panel);
  hooks.controls.push_back(control);
  hooks.labels.push_back(label ? label : "");
  return control;
}

// Keeps the module's callback and gives the host the wrapper instead, or null when the module
// clears it. Every other tag goes through unchanged, the user data too, which is how afterAction
// can recognise the editor state.
int32_t setPanelTag(HostPanel* panel, int32_t tag, void* value) {
  PanelHooks& hooks = hooksOf(panel);
  void* given = value;
  if (tag == PanelDrawCallback) {
    hooks.draw = reinterpret_cast<PanelDrawFunction>(value);
    given = value ? reinterpret_cast<void*>(&onPanelDraw) : nullptr;
  } else if (tag == PanelKeyCallback) {
    hooks.key = reinterpret_cast<PanelKeyFunction>(value);
    given = value ? reinterpret_cast<void*>(&onKey) : nullptr;
  } else if (tag == PanelMouseButtonCallback) {
    hooks.button = reinterpret_cast<PanelMouseFunction>(value);
    given = value ? reinterpret_cast<void*>(&onMouseButton) : nullptr;
  } else if (tag == PanelMouseMoveCallback) {
    hooks.move = reinterpret_cast<PanelMouseFunction>(value);
    given = value ? reinterpret_cast<void*>(&onMouseMove) : nullptr;
  }
  return g_watch->hostPanels.setPanelTag(panel, tag, given);
}

// Plays the user in the dialogs that open while the main panel is open, from the setup's
// answers, and leaves every other panel to the driver it stands in for (the script).
class AnsweringDriver : public host::PanelDriver {
 public:
  explicit AnsweringDriver(host::PanelDriver* script) : script_(script) {}

  bool runOpenPanel(HostPanel& panel) override {
    // The state is set only while the main panel is open. The scene file requests before and after
    // it, and the main panel itself, therefore go to the script.
    const bool dialog = g_watch->state && &panel != g_watch->mainPanel;
    if (!dialog || !g_watch->setup->answers) return script_ && script_->runOpenPanel(panel);
    for (const std::string& line : g_watch->setup->answers(panel.title, hooksOf(&panel).labels)) {
      const host::LexedLine lexed = host::lexScriptLine(line);
      if (!lexed.words.empty()) host::runPanelCommand(&panel, lexed.words);
      // The first line that asks for closing ends the dialog, with OK for true and Cancel for
      // false; the lines after it are not run.
      if (const std::optional<bool> asked = host::takeCloseAsked(&panel)) return *asked;
    }
    return false;  // lines that do not close the panel leave it to Cancel
  }

 private:
  host::PanelDriver* script_;
};

int32_t openPanel(HostPanel* panel, int32_t flags) {
  const bool shortcuts = host::panelTitle(panel) == kShortcutsTitle;
  // The main panel is known by its open flags. Its user data is the module's live editor state,
  // which is watched from here until the panel closes.
  if (flags == KL_OPEN_MAIN) {
    void* userData = nullptr;
    g_watch->hostPanels.getPanelTag(panel, PanelUserData, &userData);
    g_watch->state = static_cast<EditorState*>(userData);
    g_watch->mainPanel = panel;
    g_watch->report->mainPanelOpened = true;
    if (g_watch->state) {
      checkState("when the main panel opened");
      if (g_watch->setup->afterEachAction) g_watch->setup->afterEachAction(*g_watch->state, 0);
    }
    // Returns only when the panel is closed; the actions and the dialogs opened from it all run
    // inside this call.
    const int32_t closed = g_watch->hostPanels.openPanel(panel, flags);
    if (g_watch->state) {
      checkState("when the main panel closed");
      // The copy is taken before control returns to the module, which may then save and free the
      // scene.
      if (closed) g_watch->held = holdScene(*g_watch->state);
    }
    g_watch->state = nullptr;
    g_watch->mainPanel = nullptr;
    g_watch->report->mainPanelClosedWithOk = closed != 0;
    return closed;
  }
  // Counted up and down around the call, so the slot check stays off until the last such panel has
  // closed.
  g_watch->shortcutsOpen += shortcuts ? 1 : 0;
  const int32_t closed = g_watch->hostPanels.openPanel(panel, flags);
  g_watch->shortcutsOpen -= shortcuts ? 1 : 0;
  return closed;
}

// A refused motion is not counted, and freeing null is not either, so the balance is 0 when every
// motion made was given back.
Motion* newMotion(int32_t* info) {
  Motion* motion = g_watch->hostEnvelopes.newMotion(info);
  g_watch->liveMotions += motion ? 1 : 0;
  return motion;
}

void freeMotion(Motion* motion) {
  g_watch->liveMotions -= motion ? 1 : 0;
  g_watch->hostEnvelopes.freeMotion(motion);
}

// Tables are told apart by address, not by name. A global the host does not offer stays null, so
// the module meets the refusal unchanged.
void* lookUpGlobal(const char* name, int32_t use) {
  void* table = host::lookUpGlobal(name, use);
  if (table && table == static_cast<void*>(host::panelServicesTable())) return &g_watch->panels;
  if (table && table == static_cast<void*>(host::envelopeHandlerTable())) return &g_watch->envelopes;
  return table;
}

// Entries not replaced here lead straight to the host, and the host's own tables are left as they
// are.
void installTables(Watch& watch) {
  watch.hostPanels = *host::panelServicesTable();
  watch.panels = watch.hostPanels;
  watch.panels.createPanel = createPanel;
  watch.panels.destroyPanel = destroyPanel;
  watch.panels.openPanel = openPanel;
  watch.panels.setPanelTag = setPanelTag;
  watch.panels.addControl = addControl;
  watch.hostEnvelopes = *host::envelopeHandlerTable();
  watch.envelopes = watch.hostEnvelopes;
  watch.envelopes.newMotion = newMotion;
  watch.envelopes.freeMotion = freeMotion;
}

void planFaults(const std::vector<std::string>& refusals) {
  host::FaultPlan& plan = host::faultPlan();
  plan = host::FaultPlan{};
  for (const std::string& refusal : refusals) {
    if (refusal.rfind("motion:", 0) == 0) {
      // The plan counts calls over the whole process, while a refusal counts from this run: after
      // 40 earlier calls, "motion:3" refuses call 43. This must therefore be worked out before the
      // session makes its first motion.
      plan.motionCalls.insert(host::newMotionCalls() + std::stoll(refusal.substr(7)));
    } else {
      host::addFault(plan, refusal);
    }
  }
}

// The saved scene read back by the module's reader, through the host's item lists; what the
// reader says on the way is in `said`.
void readBack(Watch& watch, const fs::path& saved, const std::vector<std::string>& said) {
  // Needs a held scene to compare with. The state is a new one wired to the watch's tables, so the
  // motions it makes are counted as well.
  EditorState state;
  initEditorState(state);
  state.messages = static_cast<InfoMessages*>(host::lookUpGlobal(KL_GLOBAL_INFO_MESSAGES, 0));
  state.panels = &watch.panels;
  state.itemInfo = host::itemInfoTable();
  state.envelopes = &watch.envelopes;
  std::snprintf(state.scene.scenePath, kPathSize, "%s", saved.string().c_str());
  if (readScene(state) == 0) {
    std::string why;
    for (const std::string& line : said) why += "\n" + line;
    finding("the saved scene cannot be read back:" + why + "\n--- saved scene ---\n" +
            readFile(saved).value_or(""));
  } else {
    watch.report->savedSceneRead = true;
    const std::string difference = compareScenes(*watch.held, holdScene(state));
    if (!difference.empty()) finding(difference);
  }
  // Runs after a failed read too, so that runSession can expect a motion balance of 0 in either
  // case.
  tearDown(state);
}

// The base folder must exist and accept new folders, since the loop ends only when one is made. A
// name already taken is not reused: the counter moves on and another is tried.
fs::path freshFolder(const std::string& in) {
  static int runs = 0;
  const fs::path base = in.empty() ? fs::temp_directory_path() : fs::path(in);
  for (;;) {
    const fs::path folder = base / ("keyloom-session-" + std::to_string(std::rand()) + "-" + std::to_string(++runs));
    std::error_code error;
    if (fs::create_directory(folder, error)) return folder;
  }
}

// Binary mode keeps line ends as given, which the later comparison with the setup's text depends
// on.
void writeFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace

SessionReport runSession(const SessionSetup& setup) {
  SessionReport report;
  Watch watch;
  watch.setup = &setup;
  watch.report = &report;
  installTables(watch);
  g_watch = &watch;

  const fs::path folder = freshFolder(setup.folderIn);
  const fs::path source = folder / "source.lws";
  const fs::path saved = folder / "saved.lws";
  writeFile(source, setup.sceneText);

  std::string script = "set \"Original Scene File\" " + host::quoted(source.string()) + "\nok\n" +
                       setup.mainCommands;
  // Without the line end, the save command would run on from the last main command.
  if (!script.empty() && script.back() != '\n') script += '\n';
  if (setup.save) script += "set \"Save Scene File\" " + host::quoted(saved.string()) + "\nok\n";

  host::offerEveryGlobal();
  planFaults(setup.refusals);
  {
    host::ScriptSession run(script);
    // Built after the script session, so that the driver it wraps is the one in place for this
    // run.
    AnsweringDriver driver(host::panelDriver());
    host::PanelDriver* const scriptDriver = host::usePanelDriver(&driver);
    const long long callsBefore = host::newMotionCalls();
    if (setup.serverRunning) setup.serverRunning(true);
    report.serverResult =
        serverEntry(KL_HOST_INTERFACE_VERSION, lookUpGlobal, host::layoutFunctionTable(), nullptr);
    if (setup.serverRunning) setup.serverRunning(false);
    // The earlier driver is put back while both objects still live, and the results are read
    // before the script session ends with this block.
    host::usePanelDriver(scriptDriver);
    report.motionCalls = host::newMotionCalls() - callsBefore;
    report.scriptFailed = run.failed();
    report.transcript = run.transcript();
  }
  // Planned refusals must not reach the read-back below, which is meant to succeed even after a
  // session with faults.
  host::faultPlan() = host::FaultPlan{};
  for (const std::string& line : report.transcript) {
    if (line.rfind("message ", 0) == 0) report.messages.push_back(line.substr(8));
  }
  if (watch.held) {
    for (const HeldMotion& motion : watch.held->motions) report.heldKeys += static_cast<int64_t>(motion.keys.size());
  }

  // Counted before the read-back, which makes motions of its own through the same counter.
  if (watch.liveMotions != 0)
    finding(std::to_string(watch.liveMotions) + " motions were not given back");
  if (!watch.hooks.empty())
    finding(std::to_string(watch.hooks.size()) + " panels were never destroyed");
  // A source file that has vanished gives nullopt, which differs from any text and is reported as
  // well.
  if (readFile(source) != setup.sceneText) finding("the source scene file was changed");
  if (watch.held && fs::exists(saved)) {
    std::vector<std::string> lines;
    // The reader's messages collect in `lines` while it runs; the capture is ended before `lines`
    // goes out of scope.
    host::captureTranscript(&lines);
    readBack(watch, saved, lines);
    host::captureTranscript(nullptr);
    if (watch.liveMotions != 0) finding("reading the saved scene back kept motions");
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  // Cleared last, because finding() needs it up to here and `watch` ends with this function.
  g_watch = nullptr;
  return report;
}

}  // namespace session
