#include "edit/motion_edit.h"

#include "edit/acted_items.h"
#include "state/report.h"

namespace {

// The channels of a scene item's motion, as the handler's panel offers them.
MotionPanelDesc describeItemMotion(PanelServices* panels) {
  constexpr float kPositionMax = 100.0f;
  constexpr float kAngleMax = 360.0f;
  constexpr float kScaleMax = 100.0f;
  return MotionPanelDesc{panels,
                         kPanelTitle,
                         {{"X Position", 0.0f, kPositionMax},
                          {"Y Position", 0.0f, kPositionMax},
                          {"Z Position", 0.0f, kPositionMax},
                          {"Heading", -kAngleMax, kAngleMax},
                          {"Pitch", -kAngleMax, kAngleMax},
                          {"Bank", -kAngleMax, kAngleMax},
                          {"X Scale", 0.0f, kScaleMax},
                          {"Y Scale", 0.0f, kScaleMax},
                          {"Z Scale", 0.0f, kScaleMax}},
                         nullptr};
}

// The item's motion gives way to a new one without keys. False when the handler gives none.
bool replaceMotion(const EditorState& state, SceneItem& item) {
  EnvelopeHandler& envelopes = *state.envelopes;
  int32_t info = 0;
  Motion* replacement = envelopes.newMotion(&info);
  if (replacement == nullptr) return false;
  envelopes.freeMotion(item.motion);
  replacement->channelCount = KL_SCENE_CHANNELS;
  item.motion = replacement;
  return true;
}

}  // namespace

Motion* backUpCurrentMotion(EditorState& state) {
  const Motion* motion = motionOf(state, state.scene.currentItem);
  if (motion == nullptr) return nullptr;
  EnvelopeHandler& envelopes = *state.envelopes;
  int32_t info = 0;
  Motion* backup = envelopes.newMotion(&info);
  if (backup == nullptr) {
    reportError(state, kMsgNoMotionPanel);
    return nullptr;
  }
  if (envelopes.copyMotion(motion, backup) != 0) {
    envelopes.freeMotion(backup);
    reportError(state, kMsgNoMotionPanel);
    return nullptr;
  }
  return backup;
}

EditOutcome editCurrentMotion(EditorState& state, StepCopies& copies) {
  SceneItem& item = state.scene.items[state.scene.currentItem];
  const MotionPanelDesc description = describeItemMotion(state.panels);
  const int32_t result = state.envelopes->editMotion(item.motion, &description);
  if (result == KL_EDIT_DISCARD) {
    copies.restore(state.scene.currentItem);
    return EditOutcome::Unchanged;
  }
  if (result == KL_EDIT_REMOVE && !replaceMotion(state, item)) {
    reportError(state, kMsgNoNewMotion);
    copies.restore(state.scene.currentItem);
    return EditOutcome::Failed;
  }
  return EditOutcome::Changed;
}
