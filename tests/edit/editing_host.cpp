#include "editing_host.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entry/stages.h"
#include "envelope/envelope_table.h"
#include "envelope/motion_store.h"
#include "faults/fault_plan.h"
#include "globals/info_messages.h"
#include "hostapi/value_cells.h"
#include "panels/panel_records.h"
#include "panels/panel_table.h"
#include "script/script_runner.h"
#include "state/canvas_geometry.h"
#include "state/key_marks.h"
#include "state/report.h"

namespace edittest {
namespace {

// A motion of the handler's with these keys; channel c of a key holds frame + c / 10.
Motion* motionWith(const EnvelopeHandler& envelopes, const std::vector<KeySpec>& keys,
                   int32_t channelCount) {
  int32_t info = 0;
  Motion* motion = envelopes.newMotion(&info);
  // The count must be set before the first mark, because the place of a key's mark depends on the
  // motion's channel count.
  motion->channelCount = channelCount;
  for (const KeySpec& wanted : keys) {
    // Zeroed, so the channels beyond channelCount and the links start out as 0. The record is
    // handed to the motion by insertKey and is not released here.
    auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
    key->frame = wanted.frame;
    for (int32_t c = 0; c < channelCount; ++c) key->values[c] = wanted.frame + c / 10.0;
    setKeyMark(*motion, *key, wanted.marked);
    envelopes.insertKey(motion, key);
    // Simply takes the frame of each key in turn, so the keys must be listed in ascending order
    // for the last one to be the right value. With no keys it stays as newMotion left it.
    motion->lastKeyFrame = wanted.frame;
  }
  return motion;
}

// The array may move, so the caller must store the result and drop older pointers and references
// into it. The added entries are not initialised. Without memory the test program stops, as no
// test could go on from there.
template <typename T>
T* grown(T* array, int32_t count) {
  auto* more = static_cast<T*>(std::realloc(array, static_cast<std::size_t>(count) * sizeof(T)));
  if (more == nullptr) std::abort();
  return more;
}

void countRedraw(HostControl* /*control*/, void* host) { ++static_cast<EditingHost*>(host)->redraws; }

HostControl* addButton(PanelServices& services, HostPanel* panel, const char* type,
                       const char* label) {
  const ControlDescriptor descriptor{DescriptorSized, {102, 0, 0}};
  return services.addControl(panel, type, &descriptor, label);
}

}  // namespace

EditingHost::EditingHost(std::string_view script) : session_(script) {
  // Runs first, so that the tables and controls filled in below are not overwritten by the initial
  // values.
  initEditorState(state);
  state.messages = host::infoMessagesTable();
  state.panels = host::panelServicesTable();
  state.envelopes = host::envelopeHandlerTable();
  PanelServices& services = *state.panels;
  mainPanel_ = services.createPanel(kPanelTitle, &services);
  const ControlDescriptor canvas{DescriptorSized, {kCanvasWidth, kCanvasHeight, 0}};
  state.panel.canvas = services.addControl(mainPanel_, "CanvasControl", &canvas, "");
  // The draw callback gets this address and counts into `redraws`, so the host must stay at the
  // same place for as long as its canvas exists.
  setControlPointer(state.panel.canvas, ControlUserData, this);
  setControlCallback(state.panel.canvas, ControlDrawCallback, countRedraw);
  const ControlDescriptor slider{DescriptorSlider, {400, 0, 0}};
  state.panel.frameSlider = services.addControl(mainPanel_, "HSlideControl", &slider, "");
  state.panel.oneButton = addButton(services, mainPanel_, "BoolButtonControl", "One");
  state.panel.multiButton = addButton(services, mainPanel_, "BoolButtonControl", "Multi");
  state.panel.motionButton = addButton(services, mainPanel_, "ButtonControl", "Motion Panel");
  state.panel.cutButton = addButton(services, mainPanel_, "ButtonControl", "Cut");
  state.panel.copyButton = addButton(services, mainPanel_, "ButtonControl", "Copy");
  setControlInteger(state.panel.oneButton, ControlValue, 1);
  state.panel.mainPanel = mainPanel_;
}

// The state is torn down while the main panel and its controls still exist, and the panel goes
// after that. Last, the fault plan is emptied, so a refusal that one test planned can't reach the
// next.
EditingHost::~EditingHost() {
  tearDown(state);
  state.panels->destroyPanel(mainPanel_);
  host::faultPlan() = host::FaultPlan{};
}

// Makes new arrays instead of extending the old ones, so it is called once per host and before
// addEnvelope. Two lists give two items in rows 0 and 1; an empty list gives an item whose motion
// has no keys.
void EditingHost::addItems(const std::vector<std::vector<KeySpec>>& items, int32_t channelCount) {
  state.scene.itemCount = static_cast<int32_t>(items.size());
  state.scene.trackCount = state.scene.itemCount;
  state.scene.items = static_cast<SceneItem*>(std::calloc(items.size(), sizeof(SceneItem)));
  state.scene.itemSelected = static_cast<int16_t*>(std::calloc(items.size(), sizeof(int16_t)));
  state.scene.rowOrder = static_cast<int32_t*>(std::calloc(items.size(), sizeof(int32_t)));
  for (std::size_t i = 0; i < items.size(); ++i) {
    state.scene.rowOrder[i] = static_cast<int32_t>(i);
    state.scene.items[i].row = static_cast<int32_t>(i);
    // The zeroed record would name item 0 as its owner, so "none" has to be written explicitly.
    state.scene.items[i].owner = -1;
    state.scene.items[i].motion = motionWith(*state.envelopes, items[i], channelCount);
  }
}

// Adds one track behind the existing ones and returns its index; itemCount stays as it is. After
// two items, the first envelope is track 2 and trackCount becomes 3. An owner of 0 or more must be
// the index of an existing item, because its colour is read; a negative owner makes a scene
// envelope.
int32_t EditingHost::addEnvelope(int32_t owner, const char* word,
                                 const std::vector<KeySpec>& keys, int32_t channelCount) {
  SceneDocument& scene = state.scene;
  const int32_t track = scene.trackCount++;
  scene.items = grown(scene.items, scene.trackCount);
  scene.itemSelected = grown(scene.itemSelected, scene.trackCount);
  scene.rowOrder = grown(scene.rowOrder, scene.trackCount);
  // Taken only after the arrays have grown, since growing may move them. The new record holds
  // leftover memory until it is cleared.
  SceneItem& record = scene.items[track];
  std::memset(&record, 0, sizeof record);
  // Indented under its item, as the item list leaves an envelope's name.
  std::snprintf(record.name, sizeof record.name, "%s%s", owner >= 0 ? "   " : "", word);
  std::snprintf(record.word, sizeof record.word, "%s", word);
  record.trackKind = owner >= 0 ? TrackKind::ItemEnvelope : TrackKind::SceneEnvelope;
  record.owner = owner;
  record.colour = owner >= 0 ? scene.items[owner].colour : 7;
  record.row = track;
  record.motion = motionWith(*state.envelopes, keys, channelCount);
  scene.itemSelected[track] = 0;
  scene.rowOrder[track] = track;
  return track;
}

std::vector<int32_t> EditingHost::frames(int32_t item) const {
  std::vector<int32_t> out;
  for (const MotionKey* key = state.scene.items[item].motion->firstKey; key; key = key->next) {
    out.push_back(key->frame);
  }
  return out;
}

std::vector<int32_t> EditingHost::markedFrames(int32_t item) const {
  std::vector<int32_t> out;
  const Motion& motion = *state.scene.items[item].motion;
  for (const MotionKey* key = motion.firstKey; key; key = key->next) {
    if (isKeyMarked(motion, *key)) out.push_back(key->frame);
  }
  return out;
}

bool EditingHost::ghosted(HostControl* control) const { return host::recordOf(control).ghosted; }

int32_t EditingHost::valueOf(HostControl* control) const {
  return getControlInteger(control, ControlValue);
}

// The first call also reports the script commands nobody used, and later calls must not report
// them twice. It therefore belongs after the last command that a test runs.
std::vector<std::string> EditingHost::transcript() {
  if (!leftoverReported_) host::reportCommandsLeft();
  leftoverReported_ = true;
  return session_.transcript();
}

std::vector<std::string> EditingHost::messages() {
  std::vector<std::string> out;
  for (const std::string& line : transcript()) {
    // Drops the lines that begin with "panel " and keeps the others, such as those for messages.
    if (line.rfind("panel ", 0) != 0) out.push_back(line);
  }
  return out;
}

// Plans the refusal by call number: after 3 calls so far, the 4th is refused. Since the number is
// fixed now, this must come right before the operation, with no other new motion in between.
void EditingHost::refuseNextMotion() const {
  host::faultPlan().motionCalls.insert(host::newMotionCalls() + 1);
}

std::string caseName(const char* what) {
  std::string name;
  for (const char* c = what; *c; ++c) {
    // GoogleTest accepts only letters, digits and underscores in the names of parameterised tests,
    // so "shift by 0" becomes "shift_by_0". The cast is needed because isalnum is undefined for
    // negative char values. Descriptions that differ only in punctuation end up with the same
    // name.
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

std::vector<KeySpec> keysAt(const std::vector<int32_t>& frames, bool marked) {
  std::vector<KeySpec> keys;
  for (int32_t frame : frames) keys.push_back({frame, marked});
  return keys;
}

}  // namespace edittest
