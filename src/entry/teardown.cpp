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
  if (state.items) {
    // An item whose motion was never read passes null, which the handler ignores.
    for (int32_t i = 0; i < state.itemCount; ++i) state.envelopes->freeMotion(state.items[i].motion);
    std::free(state.items);
    state.items = nullptr;
  }
  releaseClipboard(state);
  std::free(state.itemSelected);
  state.itemSelected = nullptr;
  std::free(state.rowOrder);
  state.rowOrder = nullptr;
  std::memset(state.scenePath, 0, sizeof state.scenePath);
  std::memset(state.savePath, 0, sizeof state.savePath);
  state.itemCount = 0;
}
