// The least host that a scene read needs: messages that go nowhere, the stand-in host's own
// envelope handler, and item lists whose parent links are picked from the input, loops and
// strangers included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/editor_state.h"

namespace fuzz_host {

// Sets up the host's items for a read of `text`, and a state wired to the host's tables.
void begin(EditorState& state, std::string_view text);
// Releases the state as a run's teardown would, and checks that no motion is left over.
void end(EditorState& state);

}  // namespace fuzz_host
