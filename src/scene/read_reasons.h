// Why a scene file was refused: each report is the read failure, with the reason as its second
// line, so that the user can tell where a damaged file went wrong. A block is named by the line
// of its header, as the reader numbers lines.
#pragma once

#include <cstdint>

#include "state/editor_state.h"

// The text ends before the frame scan has found its two lines. Always false.
bool refuseNoFrameLines(const EditorState& state);
// A block, motion or envelope, whose header is line `headerLine`, could not be read through:
// a channel count out of range, a number missing or unreadable, the end of the text. Always
// false.
bool refuseUnreadableBlock(const EditorState& state, int32_t headerLine);
// A motion header beyond the items counted. Always false.
bool refuseBlockWithoutItem(const EditorState& state, int32_t headerLine);
// Fewer motion blocks than items. Always false.
bool refuseItemWithoutMotion(const EditorState& state);
