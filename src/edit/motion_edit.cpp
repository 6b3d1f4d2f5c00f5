#include "edit/motion_edit.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "edit/acted_items.h"
#include "state/report.h"

namespace {

// The channel names of an envelope's panel: its word, and with several channels the word, a
// blank and the channel's number. They live as long as the description that points to them.
class EnvelopeChannelNames {
 public:
  EnvelopeChannelNames(const SceneItem& track, int32_t channels) {
    const char* word = track.word;
    for (int32_t c = 0; c < channels; ++c) {
      char* name = names_[static_cast<std::size_t>(c)].data();
      if (channels == 1) {
        std::snprintf(name, kRoom, "%s", word);
      } else {
        std::snprintf(name, kRoom, "%s %d", word, static_cast<int>(c + 1));
      }
    }
  }
  const char* name(int32_t channel) const {
    return names_[static_cast<std::size_t>(channel)].data();
  }

 private:
  static constexpr std::size_t kRoom = kNameSize + 12;  // the word, a blank and a number
  std::array<std::array<char, kRoom>, KL_MOTION_PANEL_CHANNELS> names_{};
};

// An envelope's panel: its first channels (as many as the description holds) by name, each
// within limits wide enough for any value a scene holds; the entries after them have no name.
MotionPanelDesc describeEnvelope(PanelServices* panels, const EnvelopeChannelNames& names,
                                 int32_t channels) {
  constexpr float kEnvelopeLimit = 1'000'000.0f;
  MotionPanelDesc description{panels, kPanelTitle, {}, nullptr};
  for (int32_t c = 0; c < channels; ++c) {
    description.channels[c] = {names.name(c), -kEnvelopeLimit, kEnvelopeLimit};
  }
  return description;
}

// How many of a track's channels its panel names: an item's nine, an envelope's own count up to
// what the description holds.
int32_t namedChannels(const SceneItem& track) {
  return std::clamp(track.motion->channelCount, 0, int32_t{KL_MOTION_PANEL_CHANNELS});
}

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

// The track's motion gives way to a new one without keys, with the channels of the track: an
// item's nine, an envelope's own count. False when the handler gives none.
bool replaceMotion(const EditorState& state, SceneItem& track) {
  EnvelopeHandler& envelopes = *state.envelopes;
  int32_t info = 0;
  Motion* replacement = envelopes.newMotion(&info);
  if (replacement == nullptr) return false;
  const int32_t channels = track.trackKind == TrackKind::ItemMotion ? int32_t{KL_SCENE_CHANNELS}
                                                                    : track.motion->channelCount;
  envelopes.freeMotion(track.motion);
  replacement->channelCount = channels;
  track.motion = replacement;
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
  const bool envelope = item.trackKind != TrackKind::ItemMotion;
  const int32_t channels = namedChannels(item);
  const EnvelopeChannelNames names(item, envelope ? channels : 0);
  const MotionPanelDesc description = envelope ? describeEnvelope(state.panels, names, channels)
                                               : describeItemMotion(state.panels);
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
