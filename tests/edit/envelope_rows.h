// Envelope rows for the mouse and picture tests: the last tracks made envelopes, shown in a
// display order of the test's choosing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "state/editor_state.h"

namespace edittest {

// Makes the tracks from `itemCount` on envelopes of the items `owners` (-1: of the scene), and
// shows the tracks in display order `rows`.
inline void makeEnvelopes(EditorState& state, int32_t itemCount,
                          const std::vector<int32_t>& owners, const std::vector<int32_t>& rows) {
  SceneDocument& scene = state.scene;
  scene.itemCount = itemCount;
  for (int32_t t = 0; t < scene.trackCount; ++t) scene.items[t].owner = -1;
  for (std::size_t e = 0; e < owners.size(); ++e) {
    SceneItem& envelope = scene.items[itemCount + static_cast<int32_t>(e)];
    envelope.owner = owners[e];
    envelope.trackKind = owners[e] < 0 ? TrackKind::SceneEnvelope : TrackKind::ItemEnvelope;
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    scene.rowOrder[r] = rows[r];
    scene.items[rows[r]].row = static_cast<int32_t>(r);
  }
}

}  // namespace edittest
