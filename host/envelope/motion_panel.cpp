#include "envelope/motion_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "envelope/key_places.h"
#include "envelope/motion_store.h"
#include "hostapi/value_cells.h"
#include "panels/panel_query.h"
#include "transcript/transcript.h"

namespace host {
namespace {

constexpr int32_t kResultOk = 1;

struct MotionPanel {
  PanelServices* services = nullptr;
  HostPanel* panel = nullptr;
  Motion* motion = nullptr;
  MotionKey* shown = nullptr;
  HostControl* key = nullptr;
  HostControl* frame = nullptr;
  std::vector<HostControl*> channels;
  HostControl* tension = nullptr;
  HostControl* continuity = nullptr;
  HostControl* bias = nullptr;
  HostControl* linear = nullptr;
  std::vector<HostControl*> all;  // every control, in the order made
  bool removeAsked = false;
};

MotionPanel& panelOf(void* userData) { return *static_cast<MotionPanel*>(userData); }

int32_t frameOf(HostControl* control) { return getControlInteger(control, ControlValue); }

// The channels the panel may write: those of the description that the motion has. Place
// channelCount of a key holds its mark, which is not the panel's to change.
std::size_t writableChannels(const MotionPanel& state) {
  const int count = std::clamp(state.motion->channelCount, 0, KL_MAX_CHANNELS);
  return std::min(state.channels.size(), static_cast<std::size_t>(count));
}

// Puts the shown key's place and fields into the controls; without a key shown the fields
// keep what they hold, for "Add Key" to build from.
void showKey(MotionPanel& state) {
  setControlInteger(state.key, ControlValue, placeOfKey(*state.motion, state.shown));
  const MotionKey* key = state.shown;
  if (key == nullptr) return;
  setControlInteger(state.frame, ControlValue, key->frame);
  for (std::size_t i = 0; i < writableChannels(state); ++i) {
    setControlFloat(state.channels[i], ControlValue, key->values[i]);
  }
  setControlFloat(state.tension, ControlValue, key->tension);
  setControlFloat(state.continuity, ControlValue, key->continuity);
  setControlFloat(state.bias, ControlValue, key->bias);
  setControlInteger(state.linear, ControlValue, key->linear);
}

// A key holds only numbers that a scene file can keep: a field that holds none (nan, inf)
// leaves the key's value as it was.
double fieldValue(HostControl* control, double kept) {
  const double value = getControlFloat(control, ControlValue);
  return std::isfinite(value) ? value : kept;
}

// Every field but the frame, from the controls into `key`.
void writeFields(const MotionPanel& state, MotionKey& key) {
  for (std::size_t i = 0; i < writableChannels(state); ++i) {
    key.values[i] = fieldValue(state.channels[i], key.values[i]);
  }
  key.tension = fieldValue(state.tension, key.tension);
  key.continuity = fieldValue(state.continuity, key.continuity);
  key.bias = fieldValue(state.bias, key.bias);
  key.linear = getControlInteger(state.linear, ControlValue) != 0 ? 1 : 0;
}

void onKeyPlace(HostControl* /*control*/, void* userData) {
  MotionPanel& state = panelOf(userData);
  const int count = keyCountOf(*state.motion);
  const int wanted = std::clamp(getControlInteger(state.key, ControlValue), 1, std::max(count, 1));
  state.shown = keyAtPlace(*state.motion, wanted);
  showKey(state);
}

void onFrame(HostControl* /*control*/, void* userData) {
  MotionPanel& state = panelOf(userData);
  if (state.shown == nullptr) return;
  state.shown->frame = frameOf(state.frame);
  moveKeyToItsFrame(state.motion, state.shown);
  showKey(state);
}

void onKeyField(HostControl* /*control*/, void* userData) {
  MotionPanel& state = panelOf(userData);
  if (state.shown == nullptr) return;
  writeFields(state, *state.shown);
  showKey(state);  // a field that was refused shows the key's value again
}

// The first frame from `from` on that no key of `motion` holds; false when every frame from
// there up to the last one a key can have is taken. The keys are looked at whatever their
// order.
bool firstFreeFrame(const Motion& motion, int64_t from, int32_t& frame) {
  std::vector<int64_t> taken;
  for (const MotionKey* key = motion.firstKey; key != nullptr; key = key->next) {
    if (key->frame >= from) taken.push_back(key->frame);
  }
  std::sort(taken.begin(), taken.end());
  int64_t free = from;
  for (const int64_t at : taken) {
    if (at > free) break;
    free = at + 1;
  }
  if (free > std::numeric_limits<int32_t>::max()) return false;
  frame = static_cast<int32_t>(free);
  return true;
}

// A copy of the shown key, unmarked, or a key built from the fields when none is shown, on
// the first free frame after the shown key's (or from the "Frame" field's): never a second
// key on a frame.
void onAddKey(HostControl* /*control*/, void* userData) {
  MotionPanel& state = panelOf(userData);
  const int64_t from =
      state.shown != nullptr ? int64_t{state.shown->frame} + 1 : int64_t{frameOf(state.frame)};
  int32_t frame = 0;
  if (!firstFreeFrame(*state.motion, from, frame)) return;
  auto* key = static_cast<MotionKey*>(std::calloc(1, sizeof(MotionKey)));
  if (key == nullptr) return;
  if (state.shown != nullptr) {
    *key = *state.shown;
    const int marks = std::clamp(state.motion->channelCount, 0, KL_MAX_CHANNELS);
    key->values[marks] = 0.0;  // a new key starts unmarked
  } else {
    writeFields(state, *key);
  }
  key->frame = frame;
  insertKey(state.motion, key);
  state.shown = key;
  showKey(state);
}

void onDeleteKey(HostControl* /*control*/, void* userData) {
  MotionPanel& state = panelOf(userData);
  if (state.shown == nullptr) return;
  const int place = placeOfKey(*state.motion, state.shown);
  removeKey(state.shown);
  --state.motion->keyCount;
  state.shown = keyAtPlace(*state.motion, place);
  if (state.shown == nullptr) state.shown = lastKeyOf(state.motion);
  showKey(state);
}

void onRemoveMotion(HostControl* /*control*/, void* userData) {
  MotionPanel& state = panelOf(userData);
  state.removeAsked = true;
  askToClosePanel(state.panel, false);
}

struct ControlPlan {
  const char* typeName;
  ControlDescriptor descriptor;
  const char* label;
  ControlCallback onEvent;
  HostControl** kept;
};

constexpr ControlDescriptor kNumber{DescriptorInteger, {0, 0, 0}};
constexpr ControlDescriptor kFloat{DescriptorFloat, {0, 0, 0}};
constexpr ControlDescriptor kBool{DescriptorBool, {0, 0, 0}};
constexpr ControlDescriptor kButton{DescriptorSized, {102, 0, 0}};

HostControl* addControl(MotionPanel& state, const ControlPlan& plan) {
  HostControl* control =
      state.services->addControl(state.panel, plan.typeName, &plan.descriptor, plan.label);
  if (control == nullptr) return nullptr;
  setControlPointer(control, ControlUserData, &state);
  setControlCallback(control, ControlEventCallback, plan.onEvent);
  if (plan.kept != nullptr) *plan.kept = control;
  state.all.push_back(control);
  return control;
}

// The controls in their order: the key's place and frame, its channels, its spline settings,
// then the buttons. False when one cannot be made.
bool addControls(MotionPanel& state, const MotionPanelDesc& description) {
  const ControlPlan head[] = {
      {"NumControl", kNumber, "Key", onKeyPlace, &state.key},
      {"NumControl", kNumber, "Frame", onFrame, &state.frame},
  };
  for (const ControlPlan& plan : head) {
    if (addControl(state, plan) == nullptr) return false;
  }
  for (const MotionChannelDesc& channel : description.channels) {
    if (channel.name == nullptr) break;
    HostControl* control = addControl(state, {"FloatControl", kFloat, channel.name, onKeyField, nullptr});
    if (control == nullptr) return false;
    state.channels.push_back(control);
  }
  const ControlPlan tail[] = {
      {"FloatControl", kFloat, "Tension", onKeyField, &state.tension},
      {"FloatControl", kFloat, "Continuity", onKeyField, &state.continuity},
      {"FloatControl", kFloat, "Bias", onKeyField, &state.bias},
      {"BoolControl", kBool, "Linear", onKeyField, &state.linear},
      {"ButtonControl", kButton, "Add Key", onAddKey, nullptr},
      {"ButtonControl", kButton, "Delete Key", onDeleteKey, nullptr},
      {"ButtonControl", kButton, "Remove Motion", onRemoveMotion, nullptr},
  };
  for (const ControlPlan& plan : tail) {
    if (addControl(state, plan) == nullptr) return false;
  }
  return true;
}

// The fields and buttons start in one column, right of the widest label, instead of each where
// its own label ends.
void lineUpControls(const MotionPanel& state) {
  int32_t widest = 0;
  for (HostControl* control : state.all) {
    widest = std::max(widest, getControlInteger(control, ControlLabelWidth));
  }
  for (HostControl* control : state.all) {
    const int32_t indent = widest - getControlInteger(control, ControlLabelWidth);
    setControlInteger(control, ControlX, getControlInteger(control, ControlX) + indent);
  }
}

// What the module relies on afterwards, whatever was edited.
void settleCounts(Motion& motion) {
  motion.keyCount = keyCountOf(motion);
  const MotionKey* last = lastKeyOf(&motion);
  motion.lastKeyFrame = last != nullptr ? last->frame : 0;
}

}  // namespace

int32_t editMotion(Motion* motion, const MotionPanelDesc* description) {
  if (motion == nullptr || description == nullptr || description->panels == nullptr) return 0;
  MotionPanel state;
  state.services = description->panels;
  state.motion = motion;
  state.panel = state.services->createPanel(description->title != nullptr ? description->title : "",
                                            state.services);
  if (state.panel == nullptr) return 0;
  if (!addControls(state, *description)) {
    state.services->destroyPanel(state.panel);
    return 0;
  }
  lineUpControls(state);
  state.shown = motion->firstKey;
  showKey(state);

  const int32_t closed = state.services->openPanel(state.panel, KL_OPEN_DIALOG);
  const int32_t result = state.removeAsked ? KL_EDIT_REMOVE : closed != 0 ? kResultOk : KL_EDIT_DISCARD;
  state.services->destroyPanel(state.panel);
  settleCounts(*motion);
  writeTranscript("motion edit " + std::to_string(result));
  return result;
}

}  // namespace host
