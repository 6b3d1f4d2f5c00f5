// The clipboard of copied keys, and deletion.
#pragma once

#include <cstddef>
#include <cstdint>

#include "edit/edit_outcome.h"
#include "state/editor_state.h"

// Allocates one key record of `size` bytes as std::malloc does: null on failure. The tests give
// one that fails.
using KeyRecordAllocator = void* (*)(std::size_t size);
void* allocateKeyRecord(std::size_t size);

// The clipboard becomes copies of the current item's marked keys, unmarked, with frames counted
// from the first of them; no change that the picture shows. When memory runs out the user is
// told and the clipboard stays as it was.
EditOutcome copyMarkedKeys(EditorState& state, KeyRecordAllocator allocate = allocateKeyRecord);
// The current item's marked keys copied to the clipboard, then deleted; nothing is deleted when
// the copy fails.
EditOutcome cutMarkedKeys(EditorState& state, KeyRecordAllocator allocate = allocateKeyRecord);
// The marked keys of every track acted on, with the followers of each, deleted.
EditOutcome deleteKeys(EditorState& state);
// Removes the track's marked keys (never one at frame 0) and unmarks the rest, in either mode.
void deleteMarkedKeys(EditorState& state, int32_t item);
// In every item acted on, the keys from `frame` over the clipboard's span give way to the
// clipboard's keys. Every record is allocated before the first key goes: when memory runs out
// the user is told and no item changes. Nothing copied: nothing changes.
EditOutcome pasteAtFrame(EditorState& state, int32_t frame,
                         KeyRecordAllocator allocate = allocateKeyRecord);
// Frees every clipboard record; the clipboard is empty.
void releaseClipboard(EditorState& state);
