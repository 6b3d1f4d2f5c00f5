// Releases what the state holds at the end of a run. Panels are not released here: each is
// destroyed by the operation that created it.
#include <cstdlib>
#include <cstring>

#include "edit/clipboard.h"
#include "edit/history.h"
#include "state/key_index.h"
#include "entry/stages.h"

void tearDown(EditorState& state) {
  dropKeyIndex(state);  // it points into the motions given back below
  releaseHistory(state);  // the motions its steps hold are the handler's to free
  if (state.scene.items) {
    // An item whose motion was never read passes null, which the handler ignores.
    for (int32_t i = 0; i < state.scene.trackCount; ++i)
      state.envelopes->freeMotion(state.scene.items[i].motion);
    std::free(state.scene.items);
    state.scene.items = nullptr;
  }
  releaseClipboard(state);
  std::free(state.scene.itemSelected);
  state.scene.itemSelected = nullptr;
  std::free(state.scene.rowOrder);
  state.scene.rowOrder = nullptr;
  std::memset(state.scene.scenePath, 0, sizeof state.scene.scenePath);
  std::memset(state.scene.savePath, 0, sizeof state.scene.savePath);
  state.scene.itemCount = 0;
  state.scene.trackCount = 0;
}
