// Key marks and item selection: the marks set by frame range, the ONE and MULTI modes and the
// switch between them, and the select and deselect operations.
#pragma once

#include <cstdint>

#include "edit/edit_outcome.h"
#include "state/editor_state.h"

// Marks the track's keys in [low, high] as the qualifiers say (the bits markAdd and markRemove
// of the gesture that asks; 0 for none); (-1, -1) unmarks every key and (0, -1) marks every key.
// In ONE mode the current track is marked, whatever track is asked.
void markKeys(EditorState& state, int32_t low, int32_t high, int32_t item, uint8_t qualifiers);
// The same on exactly the track given, in either mode: for the envelopes that follow an item.
void markTrackKeys(EditorState& state, int32_t low, int32_t high, int32_t track,
                   uint8_t qualifiers);
// The same for a range alone: those two pairs are ranges too (no key lies in (0, -1)).
void markTrackRange(EditorState& state, int32_t low, int32_t high, int32_t track,
                    uint8_t qualifiers);
// The item's keys whose frame lies in [low, high] get `marked`; the others keep theirs. Only
// those keys are visited, found through the key index.
void setRangeMarks(EditorState& state, int32_t item, int64_t low, int64_t high, bool marked);
// The selection as the mode entered finds it; the buttons that show the mode are the command
// layer's.
void enterSelectionMode(EditorState& state, int32_t mode);
// The "One" and "Multi" buttons: `button` has already been toggled by the click. Changed when
// the mode changed.
EditOutcome onOneButton(EditorState& state, HostControl* button);
EditOutcome onMultiButton(EditorState& state, HostControl* button);
// The operations below mark the keys of the tracks acted on with their followers.
// The keys in [low, high] of the items acted on are marked (high below low is taken as low);
// with `add` the other marks stay.
EditOutcome markFrameRange(EditorState& state, int32_t low, int32_t high, bool add);
EditOutcome selectAllKeys(EditorState& state);
EditOutcome deselectAllKeys(EditorState& state);
